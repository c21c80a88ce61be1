// Every dialog of the slider-editor family, made by name, for the tests that
// hold for all of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editors/slider_dlg.h"

namespace zelk::test {

struct DialogMaker {
    std::string name;
    bool weightLevels;  // shows CurrentWeightSkill, with the weight editors' rules
    std::unique_ptr<CSliderDlg> (*make)(BotRecord&, AppSettings&, ModalRunner&, Prompter&);
};

const std::vector<DialogMaker>& AllSliderDialogs();

std::unique_ptr<CSliderDlg> MakeDialog(const std::string& name, BotRecord& bot, AppSettings& settings,
                                       ModalRunner& runner, Prompter& prompter);

}  // namespace zelk::test
