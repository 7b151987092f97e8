#include "core/platform/console_text.h"

#include <windows.h>

void ConsoleText::useUtf8()
{
    // Only the console's code page changes; output to a pipe or a file was
    // UTF-8 bytes already.
    SetConsoleOutputCP(CP_UTF8);
    SetConsoleCP(CP_UTF8);
}
