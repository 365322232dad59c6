import QtQuick

// The repeating copy of a scrolling picture. Each tile is stretched to the size asked for, as a texture stretches
// over its UV rectangle, and the copy is as large as the area that it must cover.
Image {
    id: copy

    property size tileSize
    property size coverSize
    readonly property real xScale: implicitWidth > 0 && tileSize.width > 0 ? tileSize.width / implicitWidth : 1
    readonly property real yScale: implicitHeight > 0 && tileSize.height > 0 ? tileSize.height / implicitHeight : 1

    width: coverSize.width / xScale
    height: coverSize.height / yScale
    fillMode: Image.Tile
    smooth: true
    sourceSize: tileSize
    transform: Scale { xScale: copy.xScale; yScale: copy.yScale }
}
