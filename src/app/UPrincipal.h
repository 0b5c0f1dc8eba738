#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TformPrincipal;
}
namespace core {
struct LaunchRequest;
}

// The main window: the ROM list, the emulator's options and the buttons.
class TformPrincipal : public QWidget
{
    Q_OBJECT
public:
    explicit TformPrincipal(QWidget* parent = nullptr);
    ~TformPrincipal() override;

public slots:
    void botaoJogarClick();
    void botaoSobreClick();
    void botaoFecharClick();
    void botaoIdiomaClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    core::LaunchRequest readLaunchRequest() const;

    std::unique_ptr<Ui::TformPrincipal> ui;
};

extern TformPrincipal* formPrincipal;
