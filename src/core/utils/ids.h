#pragma once

#include <QString>

// A random UUID version 4 in its lower-case 36-character text form.
QString uuidV4();
