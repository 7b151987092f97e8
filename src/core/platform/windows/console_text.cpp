/*
 * Makes console text UTF-8 both ways and keeps \n from becoming \r\n on output.
 */
#include "core/platform/console_text.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

#include <windows.h>

void ConsoleText::prepare()
{
    SetConsoleOutputCP(CP_UTF8);
    SetConsoleCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}
