#include "app/screenshots/screenshot_table.h"

#include <filesystem>
#include <fstream>
#include <QLineEdit>
#include <QMenu>
#include <iterator>
#include <vector>

#include "app/about_dlg.h"
#include "app/editor_registry.h"
#include "app/file_locations_dlg.h"
#include "app/general_settings_dlg.h"
#include "app/help_dlg.h"
#include "app/main_dlg.h"
#include "app/main_file_dlg.h"
#include "app/model_dir_dlg.h"
#include "app/model_name_dlg.h"
#include "app/open_game_bot_dlg.h"
#include "app/project_dir_dlg.h"
#include "core/bot_commands.h"
#include "core/field_text.h"
#include "editors/chat/chat_convos_dlg.h"
#include "editors/chat/chat_responses_dlg.h"
#include "qt/control_id.h"
#include "package/package_file.h"
#include "qt/qt_prompter.h"
#include "settings/settings_file.h"

namespace zelk::screenshots {

namespace {

// The tab choice reaches the window through zelk.ini, not through context.settings, which this
// function leaves as it is. The start folder is assigned after construction, so the constructor
// cannot find the file by it.
std::unique_ptr<QWidget> MainWindow(Context& context, bool bothTabs) {
    AppSettings saved{};
    SetSettingsDefaults(saved);
    // Both flags follow the one parameter: false gives the single-tab picture, true the one with
    // both tabs.
    saved.TabSkill = bothTabs;
    saved.BothTabs = bothTabs;
    // Without the file the window starts from the defaults, which only loses the tabs' setting.
    static_cast<void>(WriteSettingsFile(saved, StartFolderFile(context.startFolder, "zelk.ini")));
    auto window = std::make_unique<CMainDlg>(context.bot, context.settings, context.runner, context.prompter);
    window->m_strStartDir = context.startFolder;
    return window;
}

// The Edit menu as it drops down from the main window after the bot's name
// was typed: Undo names the step.
class EditMenu : public QMenu {
public:
    explicit EditMenu(Context& context) : m_window(MainWindow(context, false)) {
        auto& window = static_cast<CMainDlg&>(*m_window);
        window.OnOpen();
        auto* name = window.findChild<QLineEdit*>(IdName(CMainDlg::kIdName));
        name->setText("Mr. Nobody Jr");
        emit name->textEdited(name->text());
        addActions(window.findChild<QMenu*>(IdName(CMainDlg::kMenuEdit))->actions());
    }

private:
    std::unique_ptr<QWidget> m_window;
};

// The manual at its start.
std::unique_ptr<QWidget> HelpWindow() {
    auto help = std::make_unique<CHelpDlg>();
    help->ShowSection({});
    return help;
}

// An editor of the registry. One that follows the weight level gets weights
// per skill level, so that its level list works and Apply to All shows.
std::unique_ptr<QWidget> Editor(const EditorDialog& editor, Context& context) {
    if (editor.FollowsWeightSkill()) context.settings.TabSkill = true;
    std::unique_ptr<QWidget> dialog =
        editor.make({context.bot, context.settings, context.runner, context.prompter, nullptr});
    // The chat responses editor: a situation with some lines written and its
    // placeholders offered.
    if (auto* responses = dynamic_cast<CChatResponsesDlg*>(dialog.get())) {
        responses->SetTitle("Game Exit");
        CChatResponsesDlg::Responses lines;
        lines[0] = "Good game, #RANDOM_PLAYER#";
        lines[1] = "See you on #LEVEL_NAME#, #RANDOM_PLAYER#";
        responses->SetResponses(lines);
    }
    // Chat Convos: a few situations with lines, so that their marks show.
    if (dynamic_cast<CChatConvosDlg*>(dialog.get())) {
        const char* lines[] = {"Hello all", "Ready when you are", "Let's go"};
        for (int line = 0; line < 3; ++line) {
            StoreFieldTextCut(context.bot.skills[0].chat.chat_lines[0][line], lines[line]);
        }
        StoreFieldTextCut(context.bot.skills[0].chat.chat_lines[11][0], "Not again");
    }
    return dialog;
}

// Open Game Bot on a small game folder: a package and a loose bot entry file.
std::unique_ptr<QWidget> OpenGameBot(Context& context) {
    const std::filesystem::path game = std::filesystem::path(context.startFolder) / "game";
    std::filesystem::create_directories(game / "scripts");
    std::ofstream(game / "scripts" / "mine.bot") << "{\nname Nobody\nfunname \"Mr. Nobody\"\nmodel sarge/red\n}\n";
    const PackageEntry entries[] = {{"scripts/bots.txt",
                                     "{ name Grunt funname \"Grunt the Grim\" model grunt }\n"
                                     "{ name Neko model neko/blue }\n{ name Sergei model sergei }\n"}};
    static_cast<void>(WritePackage((game / "pak0.pk3").string(), entries));  // without it the list is shorter
    auto dialog = std::make_unique<COpenGameBotDlg>(context.prompter);
    dialog->SetFolder(game.string());
    return dialog;
}

// The windows other than the editors.
const Row kWindows[] = {
    {"main_window", [](Context& c) { return MainWindow(c, false); }},
    {"main_window_both_tabs", [](Context& c) { return MainWindow(c, true); }},
    {"edit_menu", [](Context& c) -> std::unique_ptr<QWidget> { return std::make_unique<EditMenu>(c); }},
    {"help_window", [](Context&) { return HelpWindow(); }},
    {"model_directory", [](Context& c) { return std::make_unique<CModelDirDlg>(c.bot, c.settings, c.prompter); }},
    {"zlk_directory", [](Context& c) { return std::make_unique<CProjectDirDlg>(c.settings, c.prompter); }},
    {"file_locations", [](Context& c) { return std::make_unique<CFileLocationsDlg>(c.bot, c.settings, c.prompter); }},
    {"main_file_location", [](Context& c) { return std::make_unique<CMainFileDlg>(c.bot); }},
    {"model_name", [](Context& c) { return std::make_unique<CModelNameDlg>(c.bot); }},
    {"general_settings", [](Context& c) { return std::make_unique<CGeneralSettingsDlg>(c.settings); }},
    {"about", [](Context& c) { return std::make_unique<CAboutDlg>(c.prompter); }},
    {"open_game_bot", OpenGameBot},
    {"message_box",
     [](Context&) -> std::unique_ptr<QWidget> {
         return MakeMessageBox("File saved:\n/home/user/bots/mrnobody.zlk", "", nullptr);
     }},
    {"question_box",
     [](Context&) -> std::unique_ptr<QWidget> {
         return MakeQuestionBox("Are you sure you want to clear this bot and start a new one?", "Start a new Bot?",
                                nullptr);
     }},
    {"save_changes_box",
     [](Context&) -> std::unique_ptr<QWidget> {
         return MakeSaveChangesBox("Save changes to mrnobody.zlk?", "", nullptr);
     }},
};

}  // namespace

std::span<const Row> Rows() {
    // Built at the first call and kept until the program ends, which keeps the returned span valid
    // for callers that hold on to it.
    static const std::vector<Row> rows = [] {
        std::vector<Row> all;
        for (const EditorDialog& editor : EditorDialogs()) {
            // The lambda holds a reference to the registry's element, not a copy. EditorDialogs()
            // therefore has to hand out storage that lives as long as these rows.
            all.push_back({editor.screenshot, [&editor](Context& c) { return Editor(editor, c); }});
        }
        all.insert(all.end(), std::begin(kWindows), std::end(kWindows));
        return all;
    }();
    return rows;
}

}  // namespace zelk::screenshots
