#include "app/screenshots/screenshot_table.h"

#include "app/about_dlg.h"
#include "app/editor_table.h"
#include "app/file_locations_dlg.h"
#include "app/main_dlg.h"
#include "app/main_file_dlg.h"
#include "app/model_dir_dlg.h"
#include "app/model_name_dlg.h"
#include "app/project_dir_dlg.h"
#include "core/bot_commands.h"
#include "editors/chat_convos_dlg.h"
#include "editors/item_weights_dlg.h"
#include "editors/personality_dlg.h"
#include "editors/skill_dlg.h"
#include "editors/slider_chat_settings_dlg.h"
#include "editors/weapon_aim_dlg.h"
#include "editors/weapon_weights_dlg.h"
#include "qt/qt_prompter.h"
#include "settings/general_settings_dlg.h"
#include "settings/settings_file.h"

namespace zelk::screenshots {

namespace {

std::unique_ptr<QWidget> MainWindow(Context& context, bool bothTabs) {
    AppSettings saved{};
    SetSettingsDefaults(saved);
    saved.TabSkill = bothTabs;
    saved.BothTabs = bothTabs;
    // Without the file the window starts from the defaults, which only loses the tabs' setting.
    static_cast<void>(WriteSettingsFile(saved, StartFolderFile(context.startFolder, "zelk.ini")));
    auto window = std::make_unique<CMainDlg>(context.bot, context.settings, context.runner, context.prompter);
    window->m_strStartDir = context.startFolder;
    return window;
}

// A dialog made as the editors are: (bot, settings, runner, prompter, parent).
template <typename Dialog>
std::unique_ptr<QWidget> Editor(Context& context) {
    return std::make_unique<Dialog>(context.bot, context.settings, context.runner, context.prompter, nullptr);
}

// A weight editor with weights per skill level, so that its level list works
// and Apply to All shows.
template <typename Dialog>
std::unique_ptr<QWidget> WeightEditor(Context& context) {
    context.settings.TabSkill = true;
    return Editor<Dialog>(context);
}

// Chat lines per skill level, so that the level list works and Apply to All
// shows.
std::unique_ptr<QWidget> ChatConvos(Context& context) {
    context.settings.TabSkill = true;
    return Editor<CChatConvosDlg>(context);
}

// A situation with some lines written and its placeholders offered.
std::unique_ptr<QWidget> ChatResponses(Context&) {
    auto dialog = std::make_unique<CChatResponsesDlg>();
    dialog->SetTitle("Game Exit");
    CChatResponsesDlg::Responses lines;
    lines[0] = "Good game, #FIRST_PLACE#";
    lines[1] = "See you on #LEVEL_NAME#, #RANDOM_PLAYER#";
    dialog->SetResponses(lines);
    return dialog;
}

const Row kRows[] = {
    {"skill_settings", &Editor<CSkillDlg>},
    {"weapon_specific_aim", &Editor<CWeaponAimDlg>},
    {"chat_settings", &Editor<CChatSettingsDlg>},
    {"personality_settings", &Editor<CPersonalityDlg>},
    {"weapon_weights", &WeightEditor<CWeaponWeightsDlg>},
    {"item_weights", &WeightEditor<CItemWeightsDlg>},
    {"initial_weapon_weights", &WeightEditor<CInitialWeaponWeightsDlg>},
    {"initial_powerup_weights", &WeightEditor<CInitialPowerupWeightsDlg>},
    {"collected_weapon_weights", &WeightEditor<CCollectedWeaponWeightsDlg>},
    {"chat_convos", &ChatConvos},
    {"chat_responses", &ChatResponses},
    {"main_window", [](Context& c) { return MainWindow(c, false); }},
    {"main_window_both_tabs", [](Context& c) { return MainWindow(c, true); }},
    {"model_directory", [](Context& c) { return std::make_unique<CModelDirDlg>(c.bot, c.settings, c.prompter); }},
    {"zlk_directory", [](Context& c) { return std::make_unique<CProjectDirDlg>(c.settings, c.prompter); }},
    {"file_locations",
     [](Context& c) { return std::make_unique<CFileLocationsDlg>(c.bot, c.settings, c.prompter); }},
    {"main_file_location", [](Context& c) { return std::make_unique<CMainFileDlg>(c.bot); }},
    {"model_name", [](Context& c) { return std::make_unique<CModelNameDlg>(c.bot); }},
    {"general_settings", [](Context& c) { return std::make_unique<CGeneralSettingsDlg>(c.settings); }},
    {"about", [](Context& c) { return std::make_unique<CAboutDlg>(c.prompter); }},
    {"message_box",
     [](Context&) -> std::unique_ptr<QWidget> { return MakeMessageBox("File saved:\n/home/user/bots/mrnobody.zlk", "", nullptr); }},
    {"question_box",
     [](Context&) -> std::unique_ptr<QWidget> {
         return MakeQuestionBox("Are you sure you want to clear this bot and start a new one?", "Start a new Bot?",
                                nullptr);
     }},
};

}  // namespace

std::span<const Row> Rows() { return kRows; }

}  // namespace zelk::screenshots
