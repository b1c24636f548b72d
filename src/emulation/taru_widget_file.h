#pragma once

#include <QVector>
#include <QWidget>

#include "ui_taru_widget_file.h"

class QScrollArea;
class QTimer;
class TmiPage_Taru2;
class TmiPage_Taru3;

using QOR_Designer_Taru_Widget_FileClass = Ui::QOR_Designer_Taru_Widget_FileClass;

// The track player page: loads a TMI track and replays its points to the server.
class Taru_Widget_File : public QWidget
{
    Q_OBJECT

public:
    // Play states.
    enum
    {
        StateStopped = 0,
        StatePlaying = 1,
        StatePaused = 2
    };

    explicit Taru_Widget_File(QWidget* parent);
    ~Taru_Widget_File() override;

    void retranslate();
    void setConnected(bool bConnected);
    // The server has read down the queue: a point held for it goes out now.
    void sendQueueDrained();

    // Loads a track as the file dialog does once a file is chosen; false when the file
    // cannot be opened (the loaded track then stays).
    bool openFile(const QString& strFileName);
    bool loadFileTMI(const QString& strFileName);
    void initPlayer();
    void showPoint(int nIndex);
    void fitPointCounter(int nCount);
    int getPlayInterval();

    void sendPointTimer(int nIndex);
    void sendPoint(int nIndex);
    void sendPoint3(int nIndex);

    int playState() const { return m_nPlayState; }
    int fileType() const { return m_nFileType; }
    int pointCount() const;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

public slots:
    void slot_timeout_TimerPlay();
    void slot_pressed_BtnFileOpen();
    void slot_valueChanged_PlayerSlider(int nValue);
    void slot_toggled_Speed(bool bChecked);
    void slot_stateChanged_ChBoxChangeCode(int nState);
    void slot_pressed_BtnPlayer_First();
    void slot_pressed_BtnPlayer_Prev();
    void slot_pressed_BtnPlayer_Play();
    void slot_pressed_BtnPlayer_Stop();
    void slot_pressed_BtnPlayer_Next();
    void slot_pressed_BtnPlayer_Last();

private:
    void initForm();
    void reserveValueWidths();
    void fitPageWidth();
    void fitFileInfo();
    void arrangeFileInfo();
    void placeFileInfo(int nPerRow);
    void clearFile();
    void stopPlayback();
    void showTrackTimes();
    // The counter and the point's text for the slider's position.
    void showPosition();
    quint32 pageTime(int nIndex) const;
    template <typename Page> void sendPage(const QVector<Page*>& vecPages, int nIndex);
    // The last point has gone out: stop, or start again when the track repeats.
    void finishTrack();

    QOR_Designer_Taru_Widget_FileClass ui;
    // The form's widgets, in a scroll area: the page may be given less height than they need.
    QWidget* m_pContent = nullptr;
    QScrollArea* m_pScroll = nullptr;
    // The width the file information needs with three captions and values to a row.
    int m_nFileInfoWide = 0;
    QVector<TmiPage_Taru2*> m_vecPage2;
    QVector<TmiPage_Taru3*> m_vecPage3;
    int m_nPlayState = StateStopped;
    QTimer* m_pTimerPlay = nullptr;
    // While playing, the counter and the point's text follow the slider once a frame.
    QTimer* m_pTimerShow = nullptr;
    int m_nFileType = 0;
    int m_nTimeZone = 0;
    // Set while a repeated one-point track waits on the timer to start again.
    bool m_bRestart = false;
    // A point that waits while the queue towards the server is full; -1 when none does.
    int m_nHeldPoint = -1;
    // Placeholder keys shown instead of a file name or a point, so a language
    // switch can set them again; empty while real content is shown.
    const char* m_pFileNameKey = nullptr;
    const char* m_pPointTextKey = nullptr;
};
