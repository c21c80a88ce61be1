// The bots tried in the game's own dedicated server. Where the server is not
// installed the whole suite is skipped with CTest's skip status (77) and a
// message saying so: never a silent pass.
#include <gtest/gtest.h>

#include <iostream>

#include "trial/run_trial.h"

int main(int argc, char** argv) {
    if (!zelk::FindGameServer({})) {
        std::cout << "SKIPPED: the game server " << zelk::kGameServerProgram << " is not installed (Debian package "
                  << zelk::kGameServerPackage << "; scripts/install-deps.sh installs it where it can)\n";
        return 77;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
