#pragma once
// Everything written to standard error (the terminal) while it lives, at the
// file-descriptor level, so that libraries writing there directly are caught.
#include <QByteArray>
#include <QTemporaryFile>

#include <unistd.h>
#include <cstdio>

namespace kesora::testing {

class StandardErrorCapture {
public:
    StandardErrorCapture() : saved_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        if (file_.open()) dup2(file_.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    QByteArray text() {
        restore();
        file_.seek(0);
        return file_.readAll();
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_;
};

}  // namespace kesora::testing
