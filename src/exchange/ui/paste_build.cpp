/*
 * Passes the clipboard's plain text, as UTF-8 bytes, to the build import, and swallows any
 * exception with a warning that leaves the text out.
 */
#include "exchange/ui/paste_build.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QMimeData>

#include "app/localization.h"
#include "exchange/ui/build_import.h"

namespace korvath {

void pasteBuild(MyHomePage& page) {
    try {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        // With no data or no text, nothing is logged, imported or redrawn.
        if (data == nullptr || !data->hasText()) return;
        const QByteArray text = data->text().toUtf8();
        qInfo().noquote() << "paste build, language" << Localizer::instance().language();
        importBuildText(page, std::string_view(text.constData(), static_cast<size_t>(text.size())));
    } catch (...) {
        qWarning().noquote() << "paste build failed";
    }
}

}  // namespace korvath
