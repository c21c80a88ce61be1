// The windows `zelk-screenshots` renders, one row each: every editor of the
// editor registry, then the other windows of the table in
// screenshot_table.cpp.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "core/app_settings.h"
#include "core/bot_record.h"
#include "platform/prompter.h"
#include "qt/modal_runner.h"

namespace zelk::screenshots {

// What a row's dialog is made with: a sample bot ("Mr. Nobody", default
// values), default settings, a runner and a prompter that show nothing, and
// an empty start folder of its own.
struct Context {
    BotRecord& bot;
    AppSettings& settings;
    ModalRunner& runner;
    Prompter& prompter;
    std::string startFolder;
};

struct Row {
    const char* fileName;  // without ".png"
    std::function<std::unique_ptr<QWidget>(Context&)> make;
};

std::span<const Row> Rows();

}  // namespace zelk::screenshots
