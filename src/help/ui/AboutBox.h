#pragma once

#include <QWidget>

struct StartupValues;

// The about box (informa): product title, subtitle, edition with its years,
// and the legal notice.
class AboutBox : public QWidget
{
    Q_OBJECT

public:
    explicit AboutBox(const StartupValues &values);
};
