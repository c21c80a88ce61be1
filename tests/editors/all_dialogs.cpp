/*
 * Builds every dialog in the editor registry once, keeps the entries whose dialog casts to
 * CSliderDlg, and makes fresh dialogs from those entries on demand. Lookup by name walks the same
 * list, so tests that run over the whole family and tests that name one dialog draw on one source.
 * An unknown name or a dialog of another type aborts the test program.
 */
#include "all_dialogs.h"

#include <cstdlib>

#include "core/bot_defaults.h"
#include "support/gui_scripted_runner.h"
#include "support/scripted_prompter.h"

namespace zelk::test {

std::unique_ptr<CSliderDlg> DialogMaker::make(BotRecord& bot, AppSettings& settings, ModalRunner& runner,
                                              Prompter& prompter) const {
    std::unique_ptr<QDialog> dialog = editor->make({bot, settings, runner, prompter, nullptr});
    auto* slider = dynamic_cast<CSliderDlg*>(dialog.get());
    if (slider == nullptr) std::abort();
    // Released only after the cast has succeeded, so until then the first pointer still owns the
    // dialog.
    dialog.release();
    return std::unique_ptr<CSliderDlg>(slider);
}

const std::vector<DialogMaker>& AllSliderDialogs() {
    static const std::vector<DialogMaker> makers = [] {
        std::vector<DialogMaker> found;
        auto bot = std::make_unique<BotRecord>();
        SetBotDefaults(*bot);
        AppSettings settings{};
        SetSettingsDefaults(settings);
        ScriptedModalRunner runner;
        ScriptedPrompter prompter;
        for (const EditorDialog& editor : EditorDialogs()) {
            std::unique_ptr<QDialog> dialog = editor.make({*bot, settings, runner, prompter, nullptr});
            if (dynamic_cast<CSliderDlg*>(dialog.get()) != nullptr) {
                // Keeps a pointer to the registry's entry, which must therefore outlive this
                // static list.
                found.push_back({editor.className, editor.FollowsWeightSkill(), &editor});
            }
        }
        return found;
    }();
    return makers;
}

std::unique_ptr<CSliderDlg> MakeDialog(const std::string& name, BotRecord& bot, AppSettings& settings,
                                       ModalRunner& runner, Prompter& prompter) {
    for (const DialogMaker& maker : AllSliderDialogs()) {
        if (maker.name == name) return maker.make(bot, settings, runner, prompter);
    }
    std::abort();
}

}  // namespace zelk::test
