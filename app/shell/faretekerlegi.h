#pragma once

#include <QObject>

class QWidget;

namespace shell {

// The mouse wheel anywhere in the application: over the inside of a table view it scrolls that
// view by one row (down for a delta of 0 or less, up otherwise) and the event counts as handled,
// whichever control has the focus; everything else gets the ordinary handling. Installed on the
// application by the main window for its lifetime.
class FareTekerlegi : public QObject
{
    Q_OBJECT
public:
    explicit FareTekerlegi(QObject *parent = nullptr);
    ~FareTekerlegi() override;

    // One step of the table view whose rows' area holds the widget; false when there is none.
    static bool kaydir(QWidget *widget, int delta);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace shell
