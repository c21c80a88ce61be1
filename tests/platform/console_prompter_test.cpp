/*
 * Checks that ConsolePrompter answers from what it was constructed with and records messages and
 * questions in the order they came, while a prompter without presets gives the cancelling answers.
 */
#include <gtest/gtest.h>

#include "platform/console_prompter.h"

namespace zelk {
namespace {

TEST(ConsolePrompter, KeepsMessagesAndAnswersFromPresets) {
    ConsolePrompter prompter("/tmp/out.zlk", true);
    FileDialogOptions options;
    options.title = "Save Your Zelk Bot";
    EXPECT_EQ(prompter.SaveFileName(options), "/tmp/out.zlk");
    EXPECT_EQ(prompter.OpenFileName(options), "/tmp/out.zlk");
    EXPECT_TRUE(prompter.AskYesNo("Replace it?", "zelk"));
    // The yes preset does not mean saving here: the changes are discarded.
    EXPECT_EQ(prompter.AskSaveChanges("Save changes to tom.zlk?", ""), SaveChangesAnswer::Discard);
    EXPECT_EQ(prompter.BrowseForFolder("Pick"), "");
    prompter.Message("File saved:\n/tmp/out.zlk");
    prompter.Message("second", "caption");
    EXPECT_EQ(prompter.Messages(), (std::vector<std::string>{"File saved:\n/tmp/out.zlk", "second"}));
    // Only the two Ask calls appear; the file dialogs and the folder prompt leave no question
    // behind.
    EXPECT_EQ(prompter.Questions(), (std::vector<std::string>{"Replace it?", "Save changes to tom.zlk?"}));

    ConsolePrompter cancelling;
    EXPECT_EQ(cancelling.SaveFileName(options), std::nullopt);
    EXPECT_FALSE(cancelling.AskYesNo("Quit?", "zelk"));
    EXPECT_EQ(cancelling.AskSaveChanges("Save changes to tom.zlk?", ""), SaveChangesAnswer::Cancel);
}

}  // namespace
}  // namespace zelk
