// The bot's history for Edit > Undo and Redo: every change to the bot is one
// step, holding the bot before and after it, and, for a step that puts
// another bot in place, the project file the bot belongs to. The step the
// bot was last saved, loaded or started at is the stack's clean state: the
// window's title marks changes exactly when the history stands elsewhere.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/bot_record.h"

namespace zelk {

// Steps that consecutive edits of one box fold into.
enum class EditRun { None = -1, BotName = 1, FunName = 2 };

class BotHistory : public QObject {
    Q_OBJECT
public:
    // showBot runs after an undo or redo has put another bot in place.
    BotHistory(BotRecord& bot, std::function<void()> showBot, QObject* parent = nullptr);
    ~BotHistory() override;

    QUndoStack& Stack() { return m_stack; }

    // A bot loaded, made anew or read at start: no history, no changes.
    void Start(const std::string& projectPath);
    // The bot as it now is was written to projectPath.
    void MarkSaved(const std::string& projectPath);

    // Records what was changed in the bot in place since the last step as
    // one step named `what`; nothing when the bot is as it was. Returns true
    // when a step was recorded (or an edit run grew).
    bool Commit(const QString& what, EditRun run = EditRun::None);

    // Replaces the whole bot as one step; afterwards the bot belongs to no
    // project file (Save then asks for one).
    void Replace(const BotRecord& replacement, const QString& what);

    bool HasChanges() const { return !m_stack.isClean(); }
    const std::string& ProjectPath() const { return m_projectPath; }
    // The project file's name without its folder ("zoë.zlk"), or "untitled".
    QString DisplayName() const;

    // What the steps put in place: the bot, and the project file it belongs
    // to when the step changes that.
    void Show(const BotRecord& bot, const std::optional<std::string>& projectPath);

private:
    // pathAfter: the project file the bot belongs to after the step, or
    // nothing for an edit, which leaves it as it is.
    void Push(const QString& what, EditRun run, const std::optional<std::string>& pathAfter);

    BotRecord& m_bot;
    std::function<void()> m_showBot;
    std::unique_ptr<BotRecord> m_current;  // the bot as the history's current step has it
    std::string m_projectPath;
    QUndoStack m_stack;
};

// How many steps Undo keeps.
inline constexpr int kUndoSteps = 100;

}  // namespace zelk
