/*
 * Converts between plain text and mnemonic text. One function escapes every ampersand; the other
 * drops the markers the way a widget does when it shows the text.
 */
#include "widgets/mnemonic_text.h"

namespace korvath {

QString literalAmpersands(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('&'), QLatin1String("&&"));
    return out;
}

QString shownText(const QString& mnemonicText) {
    QString out;
    out.reserve(mnemonicText.size());
    // "&Save" gives "Save", "A&&B" gives "A&B", and "x&" gives "x".
    for (qsizetype i = 0; i < mnemonicText.size(); ++i) {
        if (mnemonicText[i] == QLatin1Char('&')) {
            if (i + 1 >= mnemonicText.size()) break;  // a trailing marker shows nothing
            ++i;  // "&&" shows "&"; "&x" shows "x"
        }
        out += mnemonicText[i];
    }
    return out;
}

}  // namespace korvath
