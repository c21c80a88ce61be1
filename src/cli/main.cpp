// zelk-cli: the engine without a window.
#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"zelk-cli: create, inspect and convert Zelk bots without the editor", "zelk-cli"};
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);
    return 0;
}
