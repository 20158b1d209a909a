#pragma once

#include <QPointer>
#include <QTabWidget>
#include <QTimer>

class Prompter;
class QDateTime;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

/// Panels for a window that works a GSM modem.
namespace messaging {

class MySms;

/// Three pages: reading stored messages, sending one, and the phone's own data.
class MyPageFrame1 : public QTabWidget {
public:
    MyPageFrame1(MySms& sms, Prompter& prompter, QWidget* parent = nullptr);

    /// The boxes of the third page, which the hosting window fills.
    struct PhoneInfo {
        QLineEdit *manufacturer, *model, *firmware, *serial_number;
    };
    const PhoneInfo& phone_info() const { return phone_info_; }

private:
    QWidget* read_page();
    QWidget* send_page();
    QWidget* info_page();
    void showEvent(QShowEvent* event) override;
    void show_stored_message();

    MySms& sms_;
    Prompter& prompter_;
    QWidget* read_page_ = nullptr;
    QSpinBox* index_ = nullptr;
    QLineEdit *sender_ = nullptr, *date_ = nullptr, *time_ = nullptr, *text_ = nullptr;
    QPushButton* delete_ = nullptr;
    PhoneInfo phone_info_{};
};

/// The time of day, the weekday and the date, kept running.
class DigitalClock : public QWidget {
public:
    explicit DigitalClock(QWidget* parent = nullptr);

    /// Shows this moment, until the next tick.
    void show_moment(const QDateTime& moment);

private:
    QLabel *time_, *half_, *weekday_, *date_;
    QTimer timer_;
};

/// The phone's charger and battery.
class Battery : public QWidget {
public:
    explicit Battery(MySms* sms, QWidget* parent = nullptr);

    /// Asks the modem and shows its answer. With no modem, or a closed port, it hides itself and gives false.
    /// It is hidden until then.
    bool refresh();

private:
    QPointer<MySms> sms_;
    QLabel *status_, *charge_;
};

} // namespace messaging
