/*
 * Applies a build text to the calculator page and reports a refusal in a red snack bar.
 * importBuildText runs setbuild inside a redraw request, and every failure path, exceptions
 * included, ends in showBuildError.
 */
#include "exchange/ui/build_import.h"

#include <QColor>
#include <QDebug>

#include "app/localization.h"
#include "app/theme.h"
#include "calculator/ui/my_home_page.h"
#include "exchange/set_build.h"

namespace korvath {

namespace {
const QColor kFailureRed(0xF4, 0x43, 0x36);
}  // namespace

void showBuildError(MyHomePage& page, const QString& message) {
    page.requestRedraw([&page, message] { page.showSnackBar(tx(QStringLiteral("Error: ") + message), kFailureRed); });
}

bool importBuildText(MyHomePage& page, std::string_view text) {
    try {
        SetBuildResult result;
        // The check below reads result after requestRedraw returns, so it relies on the callback
        // having run by then.
        page.requestRedraw([&] {
            result = setbuild(page.state(), text);
            // The theme changes only on success, inside the same redraw as the state change.
            if (result.ok()) ThemeSwitcher::instance().switchTo(*result.theme);
        });
        if (!result.ok()) {
            // The reason may quote the text, which can hold anything: it goes to the bar only. The
            // decoder's words stop before they quote it.
            if (result.decoderMessage.empty())
                qInfo().noquote() << "build import refused";
            else
                qInfo().noquote() << "build import refused:" << QString::fromStdString(result.decoderMessage);
            showBuildError(page, QString::fromStdString(result.error));
            return false;
        }
        // The console lines from setbuild are logged only for an accepted build.
        for (const std::string& line : result.consoleLines) qInfo().noquote() << QString::fromStdString(line);
        return true;
    } catch (const std::exception& e) {
        showBuildError(page, QString::fromUtf8(e.what()));
    } catch (...) {
        showBuildError(page, QStringLiteral("the build could not be imported"));
    }
    return false;
}

}  // namespace korvath
