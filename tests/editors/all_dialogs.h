// Every dialog of the slider-editor family, as the editor registry lists
// them, made by name, for the tests that hold for all of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/editor_registry.h"
#include "editors/slider_dlg.h"

namespace zelk::test {

struct DialogMaker {
    std::string name;
    bool weightLevels;  // shows CurrentWeightSkill, with the weight editors' rules
    const EditorDialog* editor;

    std::unique_ptr<CSliderDlg> make(BotRecord& bot, AppSettings& settings, ModalRunner& runner,
                                     Prompter& prompter) const;
};

// The registry's dialogs that are slider dialogs.
const std::vector<DialogMaker>& AllSliderDialogs();

std::unique_ptr<CSliderDlg> MakeDialog(const std::string& name, BotRecord& bot, AppSettings& settings,
                                       ModalRunner& runner, Prompter& prompter);

}  // namespace zelk::test
