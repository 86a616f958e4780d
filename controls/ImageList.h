// A list of equally sized pictures addressed by index, as the picture buttons and image
// controls take their glyphs from. A slot may stay empty (nothing is drawn for it). A list
// owned by a module may have a greyed twin: a sibling named after it with "dis" appended,
// whose pictures correspond by index and serve the disabled state.
#pragma once

#include <QImage>
#include <QObject>
#include <vector>

class QPainter;

class TImageList : public QObject
{
    Q_OBJECT
public:
    // `count` empty slots of `width` x `height`; the name is the list's component name.
    TImageList(const QString& name, int width, int height, int count, QObject* owner = nullptr);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Count() const { return int(FImages.size()); }

    // Puts a picture into a slot (scaled to the list's size when it differs). False for an
    // index outside the list.
    bool SetImage(int index, const QImage& image);
    // Appends a picture; answers its index.
    int Add(const QImage& image);
    bool HasPicture(int index) const;
    // The picture of a slot; a null image for an empty slot or an index outside the list.
    QImage Image(int index) const;

    // Draws a slot at (x, y); disabled pictures are drawn greyed. Nothing for an empty slot.
    void Draw(QPainter* painter, int x, int y, int index, bool enabled = true) const;

    // The greyed twin that the owner holds, or nullptr.
    TImageList* DisabledTwin() const;

    // Grey, lighter and half transparent, as disabled controls show their pictures.
    static QImage Greyed(const QImage& image);

private:
    QImage Fit(const QImage& image) const;

    int FWidth;
    int FHeight;
    std::vector<QImage> FImages;
};

// The glyph of a picture button: the picture at `index` of `images`, followed by the
// twin's greyed picture when the list has a twin holding that index (two glyphs). An empty
// glyph when there is no list or the index is outside it.
struct TButtonGlyph
{
    QImage Glyph;
    int NumGlyphs = 1;

    bool IsEmpty() const { return Glyph.isNull(); }
    // The picture for the enabled (first) or disabled (second) state; the disabled one is a
    // null image when the glyph has only one picture.
    QImage Part(bool enabled) const;
};
TButtonGlyph BuildButtonGlyph(const TImageList* images, int index);
