#pragma once

// What a multiple selection holds.
enum class SelectionKind { link, category };
