#pragma once

// The text a command-line program writes to its terminal, a pipe or a file:
// UTF-8 with LF line ends on every platform, so scripts get the same bytes
// from the Linux and the Windows tool.
namespace ConsoleText {
// Windows: the console shows UTF-8 (SetConsoleOutputCP), and standard output
// and error are binary, so "\n" is not turned into CR LF. Nothing to do on
// Linux.
void prepare();
}
