import QtQuick
import Quillbox

// A StatusBanner in the warning tone.
StatusBanner {
    tone: "warning"
}
