/*
 * Keeps the subcommand list in a function-local static, so it is constructed on first use,
 * whichever file registers first.
 */
#include "app/frosting-tool/Commands.h"

std::vector<ToolCommand>& ToolCommands() {
    static std::vector<ToolCommand> commands;
    return commands;
}
