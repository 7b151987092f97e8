/*
 * An empty prepare: standard output and error stay as they are.
 */
#include "core/platform/console_text.h"

void ConsoleText::prepare() {}
