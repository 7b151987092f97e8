#pragma once

// Message tones of the snackbar.
enum class AppMessageTone { neutral, success, warning };

// How long a snackbar stays when the caller gives no duration: 4 s for
// neutral and success, 6 s for warning; with an action at least 5 s.
// A duration the caller gives (> 0) is used unchanged.
int snackbarDurationMs(AppMessageTone tone, bool hasAction, int givenMs = 0);
