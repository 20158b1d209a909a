#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace ui {

/// A criterion shown under a form's title, such as {"Period : ", "01/04/25 to 30/04/25"}.
struct Caption {
    QString label;
    QString value;
};

/// The heading band across the top of a form: its title and lines of captions.
class TitleBand : public QWidget {
    Q_OBJECT
public:
    explicit TitleBand(const QString& title);

    QString title() const;
    void set_title(const QString& title);
    /// Replaces the captions, line by line. The labels are named "label1", "label2"..., a value after its
    /// label. With `centred_lines` the first so many lines stand in the middle.
    void set_captions(const std::vector<std::vector<Caption>>& lines, int centred_lines = 0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* title_;
    QWidget* captions_ = nullptr;
};

} // namespace ui
