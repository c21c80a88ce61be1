#include "app/bot_history.h"

#include <QFileInfo>
#include <QUndoCommand>
#include <cstring>
#include <optional>
#include <utility>

#include "qt/latin1.h"

namespace zelk {
namespace {

bool SameBot(const BotRecord& a, const BotRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// One change: the whole bot before and after it, and for a step that puts
// another bot in place (Read Source, Open Game Bot) the project file the
// bot belongs to before and after. An edit leaves that file as it is: the
// bot stays with the file it was last saved to, also after a Save As. The
// change has already been made when the step is pushed, so its first redo
// does nothing.
class BotStep : public QUndoCommand {
public:
    using Path = std::optional<std::string>;

    BotStep(BotHistory& history, const QString& text, EditRun run, const BotRecord& before, Path pathBefore,
            const BotRecord& after, Path pathAfter)
        : QUndoCommand(text),
          m_history(history),
          m_run(run),
          m_before(std::make_unique<BotRecord>(before)),
          m_after(std::make_unique<BotRecord>(after)),
          m_pathBefore(std::move(pathBefore)),
          m_pathAfter(std::move(pathAfter)) {}

    void undo() override { m_history.Show(*m_before, m_pathBefore); }
    void redo() override {
        if (m_done) m_history.Show(*m_after, m_pathAfter);
        m_done = true;
    }
    int id() const override { return static_cast<int>(m_run); }

    // Typing on in the same box: one step; typed back to the text it had,
    // no step at all.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const BotStep*>(other);
        *m_after = *next->m_after;
        setObsolete(SameBot(*m_before, *m_after));
        return true;
    }

private:
    BotHistory& m_history;
    EditRun m_run;
    std::unique_ptr<BotRecord> m_before, m_after;
    Path m_pathBefore, m_pathAfter;
    bool m_done = false;
};

}  // namespace

BotHistory::BotHistory(BotRecord& bot, std::function<void()> showBot, QObject* parent)
    : QObject(parent), m_bot(bot), m_showBot(std::move(showBot)), m_current(std::make_unique<BotRecord>(bot)) {
    m_stack.setUndoLimit(kUndoSteps);
}

BotHistory::~BotHistory() = default;

void BotHistory::Start(const std::string& projectPath) {
    m_stack.clear();  // also the clean state
    *m_current = m_bot;
    m_projectPath = projectPath;
}

void BotHistory::MarkSaved(const std::string& projectPath) {
    m_projectPath = projectPath;
    m_stack.setClean();
}

bool BotHistory::Commit(const QString& what, EditRun run) {
    if (SameBot(*m_current, m_bot)) return false;
    Push(what, run, std::nullopt);
    return true;
}

void BotHistory::Replace(const BotRecord& replacement, const QString& what) {
    m_bot = replacement;
    Push(what, EditRun::None, std::string());
    m_showBot();
}

void BotHistory::Push(const QString& what, EditRun run, const std::optional<std::string>& pathAfter) {
    std::optional<std::string> pathBefore;
    if (pathAfter) pathBefore = m_projectPath;
    auto* step = new BotStep(*this, what, run, *m_current, pathBefore, m_bot, pathAfter);
    *m_current = m_bot;
    if (pathAfter) m_projectPath = *pathAfter;
    m_stack.push(step);
}

void BotHistory::Show(const BotRecord& bot, const std::optional<std::string>& projectPath) {
    m_bot = bot;
    *m_current = bot;
    if (projectPath) m_projectPath = *projectPath;
    m_showBot();
}

QString BotHistory::DisplayName() const {
    if (m_projectPath.empty()) return QStringLiteral("untitled");
    return QFileInfo(FromLocalPath(m_projectPath)).fileName();
}

}  // namespace zelk
