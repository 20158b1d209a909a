#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QVBoxLayout;
class Session;

namespace shell {

/// What the main window shows while no screen is open: the company's banner, the sale panels and new orders,
/// or before a company is chosen the advert.
class HomePage : public QWidget {
    Q_OBJECT

public:
    explicit HomePage(Session& session);

    /// Shows a picture behind the panels; an empty name removes it.
    void set_wallpaper(const QString& file);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* make_banner();
    void show_company();
    void show_panels();
    QWidget* make_panels() const;
    void set_ad_image();

    Session& session_;
    QWidget* banner_ = nullptr;
    QLabel* name_;
    QLabel* details_;
    QLabel* date_;
    QLabel* year_;
    QLabel* keys_;
    QLabel* advert_;
    QVBoxLayout* column_;
    QWidget* panels_;
    QPixmap wallpaper_;
};

} // namespace shell
