#pragma once

// The text encoding of a command-line program's terminal. The programs write
// UTF-8; a Linux terminal reads it as it is, while a Windows console shows
// its own code page unless told otherwise.
namespace ConsoleText {
// Makes the console, if there is one, read and show what the program writes
// as UTF-8 (SetConsoleOutputCP on Windows; nothing to do on Linux).
void useUtf8();
}
