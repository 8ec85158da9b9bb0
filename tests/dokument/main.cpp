// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The document's tests need a QGuiApplication for its text documents' layout and fonts;
// without a display they run offscreen. No widget is made.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    const bool ohneBildschirm =
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && ohneBildschirm) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QPlainTextDocumentLayout, a class of Qt Widgets, wants the widgets' application.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
