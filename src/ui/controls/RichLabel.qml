import QtQuick
import Keltrum

// A label for text built with `RichText`, whose values are already escaped. Anything else belongs in a `Label`.
Label {
    textFormat: Text.StyledText
}
