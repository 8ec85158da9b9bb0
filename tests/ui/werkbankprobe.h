// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The workbench tests' fixture: the widened, active window on the sample graph, and where
// its drawing has its nodes, edges and free room. Each of werkbank_test (mouse and keys, the
// one history), dateien_test (files, the title, the questions) and bild_test (menus, zoom,
// print, export) derives its test class from it.
#pragma once

#include <sys/stat.h>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QXmlStreamReader>
#include <QtTest>

#include "dokument/dateizugriff.h"
#include "dokument/dokument.h"
#include "graph/beispiele.h"
#include "tests/ui/fensterprobe.h"
#include "ui/ansichtsbefehle.h"
#include "ui/befehle.h"
#include "ui/bildbefehle.h"
#include "ui/dateibefehle.h"
#include "ui/texte.h"
#include "ui/unit1.h"
#include "ui/werkbank.h"
#include "zeichnung/malen/malen.h"
#include "zeichnung/widgets/export.h"
#include "zeichnung/widgets/graphzeichnung.h"

using eulerkreis::MaxDateigroesse;
using eulerkreis::ui::Listenfeld;
using eulerkreis::ui::TForm1;

using eulerkreis::zeichnung::Auswahl;
using eulerkreis::zeichnung::GraphZeichnung;

namespace werkbankprobe {

inline const QString kKnoten = QStringLiteral("A\nB\nC\nD\nE\nF\n");
inline const QString kKanten = QStringLiteral("AB\nAC\nAD\nAE\nBC\nBC\nBE\nCE\nDF\nEF\n");

}  // namespace werkbankprobe

using werkbankprobe::kKanten;
using werkbankprobe::kKnoten;

class Werkbankprobe : public QObject {
protected:
    fensterprobe::Fenster f_;
    std::unique_ptr<TForm1>& form_ = f_.form;
    GraphZeichnung*& z_ = f_.zeichnung;
    std::unique_ptr<QTemporaryDir> ordner_;

    QString Knoten() const { return form_->M_Knoten->toPlainText(); }
    QString Kanten() const { return form_->M_Kanten->toPlainText(); }

    int Index(QChar buchstabe) const {
        const auto& knoten = z_->Szene().Stand().Befund().Knoten;
        for (std::size_t i = 0; i < knoten.size(); ++i) {
            if (knoten[i].Name == buchstabe.unicode()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    QPoint Mitte(QChar buchstabe) const {
        const int i = Index(buchstabe);
        return i < 0 ? QPoint() : z_->Szene().Lage().Knoten[i].Mitte.toPoint();
    }
    QPoint AufKante(int k) const { return z_->Szene().Lage().Kanten[k].PunktBei(0.5).toPoint(); }
    // A point of the places' square that no node, edge or label covers.
    QPoint Frei() const {
        const QRectF raum = z_->Szene().Lage().Feld;
        return QPointF(raum.left() + 4, raum.bottom() - 4).toPoint();
    }

    void TippeAmEnde(QPlainTextEdit* liste, const QString& text) {
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(liste, text);
        z_->Szene().FolgeSofort();
    }
    void Ziehe(QPoint von, const std::vector<QPoint>& ueber) {
        QTest::mousePress(z_, Qt::LeftButton, {}, von);
        for (QPoint p : ueber) {
            QTest::mouseMove(z_, p);
        }
        QTest::mouseRelease(z_, Qt::LeftButton, {}, ueber.back());
    }
    void Taste(QWidget* w, int taste, Qt::KeyboardModifiers mod = {}) {
        QTest::keyClick(w, Qt::Key(taste), mod);
    }
    void Lade(int beispiel) { form_->Dokument->Lade(eulerkreis::Beispiele()[beispiel].Inhalt); }
    QString Datei(const QString& name, const QByteArray& inhalt) {
        const QString pfad = ordner_->filePath(name);
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(inhalt);
        return pfad;
    }

    // The window of every case (init): widened, active, the drawing laid out.
    void Beginne() {
        ordner_ = std::make_unique<QTemporaryDir>();
        // Active: the drawing's keys act only in the active window. The closing question
        // is answered "discard" unless a test asks otherwise.
        QVERIFY(f_.Oeffne(QSize(700, 420)));
        z_->Szene().FolgeSofort();
        QTRY_COMPARE(z_->Szene().Lage().Knoten.size(), std::size_t(6));
    }
    void Ende() { f_.Schliesse(); }
};
