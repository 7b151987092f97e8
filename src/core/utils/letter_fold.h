#pragma once

#include <QString>
#include <QStringView>

// Folds text so that letter variants compare equal: Unicode full case
// folding (ß → ss), then each character's canonical decomposition without
// its nonspacing and enclosing marks (accents, Arabic harakat), and the
// Arabic letter forms readers treat as one: أ إ آ ٱ → ا, ى → ي, ة → ه, with
// tatweel removed.
//
// Each character folds on its own, so the fold of a text is the folds of its
// pieces put together: a piece of a text always folds to a piece of the
// folded text, which is what lets one trigram index of folded text find
// every plain match too. The LIKE wildcards "%" and "_" and NUL fold to
// themselves and no other character folds to any of them, so a folded
// pattern keeps its wildcards where they were.
QString foldLetters(QStringView text);
