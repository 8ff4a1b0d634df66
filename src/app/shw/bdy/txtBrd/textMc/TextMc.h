#pragma once
#include "plat/Clip.h"
#include <QString>

class IOSScrollArea;
class TextField;

namespace shw {

// The verse text clip: composes the selected verse (chpNum, verNum of Sel) in the display mode
// and styles its parts: footnotes, bracketed insertions and equivalents, footnote marks, the
// Arabic part of "arfa", verse references and the chapter-introduction link. Above the text
// it shows the opening formula line and the notice of a provisional English translation.
//
// The field text is "\n" + txt + "\n\n"; every index below is an index in the field text.
// The clip's vertical position inside the board is the text's scroll offset: 0 at the top,
// negative when scrolled down. It has two frames, "min" and "max", for the normal and the
// maximised layout of the reader.
class TextMc : public Clip {
    Q_OBJECT
public:
    explicit TextMc(QGraphicsItem* parent = nullptr);

    // Auto-size, the vertical rescale, the notice and the opening formula.
    void init();
    // The whole composition (setVerTxt and every styling step), the text's own listeners on.
    void activate();
    void deactivate();
    bool isListening() const { return listening; }
    // The refresh when continuous play moves on or the reader opens during playback: the
    // field selectable only in "ar", then the composition without the introduction link.
    void update();

    // The verse string by mode, into the field with its base font and the scroll rule.
    void setVerTxt();
    // Footnotes, insertions and footnote marks (not in "ar").
    void setColor();
    // "arfa": the Arabic part, ending at NewNewIdx.
    void setFntClrARFA();
    // References "(c:v)" and "[c:v]" from the footnotes on.
    void setVerRefs();
    // The chapter-introduction link, in verse 1 only.
    void setIntroURL();
    // The scroll rule: a pending restore of a back move, else the top.
    void reset();
    // Undoes the vertical stretch of the design space on the text fields.
    void reScale();

    // The scroll offset, and keeping it for this verse so that a reader reopened by a back
    // move restores it (the chapter introduction's visit keeps it so).
    qreal offset() const { return y(); }
    void keepOffset() const;

    // A verse's entry in the chapter file of the interface language (Persian without the
    // superscript alef); empty, with a trace line, when the held file lacks it.
    static QString entry(unsigned chp, unsigned ver);
    // The verse string of a display mode in the interface language.
    static QString verseString(unsigned chp, unsigned ver, const QString& mode);
    // The mode the text is composed in: "arfa" in the English interface is "en".
    static QString mode();
    // Makes the fonts that the verse text draws with at the current settings ready ahead, one
    // a step (a text of each script laid out in it), while the user is elsewhere: the reader's
    // first opening then finds them made. Nothing once ctx has gone.
    static void prepareFonts(QObject* ctx);

    TextField* tlfText = nullptr;
    TextField* tlfBsm = nullptr;
    TextField* tlfTmp = nullptr;
    // The verse string of the last composition, without the line breaks around it.
    QString txt;
    // "arfa": where the Arabic part ends (the first "\n\n"); -1 in the other modes.
    int NewNewIdx = -1;

    static constexpr qreal WIDTH = 580;
    static constexpr qreal X = 10;
    static inline const QString BSM = QString::fromUtf8("بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ ");
    static inline const QString TMP_EN = QStringLiteral("[Provisional Translation from another source]");
    static constexpr int RULE = 14; // underscores of the rule between translation and notes
    static constexpr qreal CLEAR = 4; // between the formula's glyphs and the verse's, at least

    // Routes a double tap at a character of the field text: a word of the Arabic text, a verse
    // reference, the chapter-introduction link or, on the translation, the share dialog.
    void selectWrd(int s);
    // The token around a position: from one past the last space at or before it to one before
    // the first space at or after it; b is -1 when no space follows.
    static void token(const QString& t, int s, int* a, int* b);
    // Whether the tap is on a valid verse reference (stored in Ref) or on the introduction link.
    bool isRef(int s) const;
    bool isURL(int s) const;
    static constexpr int DELAY_MS = 150; // the wait cover shows this long before the move

private:
    void wordPath(int a);
    void refPath();
    void introPath();
    void compose(bool full);
    void setSigns();
    void placeSigns();
    static unsigned digit();
    IOSScrollArea* scroller() const;
    bool listening = false;
};

}
