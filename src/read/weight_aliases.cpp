#include "read/weight_aliases.h"

namespace zelk {
namespace {

constexpr FieldGroup kItem = FieldGroup::ItemWeight;
constexpr FieldGroup kWeapon = FieldGroup::WeaponWeight;

// As the free game's item and weapon compatibility scripts define them
// (botfiles/fw_items.c and botfiles/fw_weap.c of its 0.8.8 data).
constexpr WeightAlias kAliases[] = {
    {kItem, "FPH", "FS_HEALTH"},
    {kItem, "FPA", "FS_ARMOR"},
    {kItem, "SGW", "W_SHOTGUN"},
    {kItem, "MGW", "W_MACHINEGUN"},
    {kItem, "GLW", "W_GRENADELAUNCHER"},
    {kItem, "RLW", "W_ROCKETLAUNCHER"},
    {kItem, "RGW", "W_RAILGUN"},
    {kItem, "BFW", "W_BFG10K"},
    {kItem, "LGW", "W_LIGHTNING"},
    {kItem, "PGW", "W_PLASMAGUN"},
    {kItem, "PXW", "W_GRENADELAUNCHER"},
    {kItem, "NGW", "W_SHOTGUN"},
    {kItem, "CGW", "W_PLASMAGUN"},
    {kItem, "GSGW", "GWW_SHOTGUN"},
    {kItem, "GMGW", "GWW_MACHINEGUN"},
    {kItem, "GGLW", "GWW_GRENADELAUNCHER"},
    {kItem, "GRLW", "GWW_ROCKETLAUNCHER"},
    {kItem, "GRGW", "GWW_RAILGUN"},
    {kItem, "GBFW", "GWW_BFG10K"},
    {kItem, "GLGW", "GWW_LIGHTNING"},
    {kItem, "GPGW", "GWW_PLASMAGUN"},
    {kItem, "GPXW", "GWW_GRENADELAUNCHER"},
    {kItem, "GNGW", "GWW_SHOTGUN"},
    {kItem, "GCGW", "GWW_PLASMAGUN"},
    {kItem, "TELW", "W_TELEPORTER"},
    {kItem, "MEDW", "W_MEDKIT"},
    {kItem, "QW", "W_QUAD"},
    {kItem, "ENVW", "W_ENVIRO"},
    {kItem, "HAW", "W_HASTE"},
    {kItem, "INW", "W_INVISIBILITY"},
    {kItem, "REGW", "W_REGEN"},
    {kItem, "FLW", "W_FLIGHT"},
    {kItem, "KAMW", "W_FLIGHT"},
    {kItem, "IBW", "W_REGEN"},
    {kItem, "PORW", "W_TELEPORTER"},
    {kItem, "SCW", "W_ENVIRO"},
    {kItem, "GUW", "W_REGEN"},
    {kItem, "DUBW", "W_QUAD"},
    {kItem, "AMRW", "W_REGEN"},
    {kItem, "REDCW", "FLAG_WEIGHT"},
    {kItem, "BLCW", "FLAG_WEIGHT"},
    {kItem, "FGW", "FLAG_WEIGHT"},
    {kWeapon, "GTW", "W_GAUNTLET"},
    {kWeapon, "SGW", "W_SHOTGUN"},
    {kWeapon, "MGW", "W_MACHINEGUN"},
    {kWeapon, "GLW", "W_GRENADELAUNCHER"},
    {kWeapon, "RLW", "W_ROCKETLAUNCHER"},
    {kWeapon, "RGW", "W_RAILGUN"},
    {kWeapon, "BFW", "W_BFG10K"},
    {kWeapon, "LGW", "W_LIGHTNING"},
    {kWeapon, "PGW", "W_PLASMAGUN"},
    {kWeapon, "GRW", "W_GRAPPLE"},
    {kWeapon, "PXW", "W_GRENADELAUNCHER"},
    {kWeapon, "NGW", "W_SHOTGUN"},
    {kWeapon, "CGW", "W_PLASMAGUN"},
};

}  // namespace

std::span<const WeightAlias> WeightAliases() { return kAliases; }

}  // namespace zelk
