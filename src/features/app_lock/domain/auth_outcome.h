#pragma once

// The result of one owner verification: verified; not verified (wrong
// password, cancelled, or any error but a missing way to verify); or the
// device has no way to verify its owner.
enum class AuthOutcome { success, failed, unavailable };
