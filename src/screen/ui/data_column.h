#pragma once
// The data column of the page: right-aligned, a wrapping row of the five data buttons ("Import
// Data", "Export Data", "Share Build", "Import from uid", "Paste Build") and the two display-scale
// sliders, and below it a centred credit line with the maker's web address.
//
// The buttons run the page's operation hooks (MyHomePage::importBuildFileAction and the others),
// read at the moment of the press; a press while a hook is unset does nothing visible and is
// logged.
#include <QWidget>

#include <functional>

#include "screen/ui/panel_context.h"

class QPushButton;

namespace korvath {

class MyHomePage;
class ScaleSlider;
class SelectableText;

class DataColumn : public QWidget {
    Q_OBJECT
public:
    static constexpr int kScaleBoxWidth = 300;

    DataColumn(MyHomePage& page, const PanelContext& ctx, QWidget* parent = nullptr);

    // In the row's order: import, export, share, UID import, paste.
    QPushButton* button(int index) const;
    ScaleSlider* statScale() const { return statScale_; }
    ScaleSlider* dmgScale() const { return dmgScale_; }
    SelectableText* creditLine() const { return credit_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QPushButton*> buttons_;
    ScaleSlider* statScale_ = nullptr;
    ScaleSlider* dmgScale_ = nullptr;
    SelectableText* credit_ = nullptr;
};

// Runs hook, or logs that `what` was pressed while nothing serves it.
void runPageHook(const std::function<void()>& hook, const char* what);

}  // namespace korvath
