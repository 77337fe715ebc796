// SPDX-License-Identifier: GPL-3.0-or-later
// The profile photo from the settings page: the actions sheet, the avatar picker, the crop
// page, and the photo reaching the service and a second device of the account.
#include "api/api_client.h"
#include "await_task.h"
#include "account/device_headers.h"
#include "features/settings/avatar_cropper.h"
#include "qml_warnings.h"
#include "shell_screen.h"

#include <QFile>
#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

namespace {

// Fixture for the settings page photo tests, built on the inherited rig. Every picture a test
// writes goes into dir. Each test calls openSettings first, because the other helpers look up
// items by object name on the page it pushes.
class SettingsPhoto : public ShellScreen
{
protected:
    // The default of 1240×820 is the wide layout. SheetAndPickerInBothWidths reaches the 800-wide
    // layout by resizing this same window.
    void openSettings(QSize size = {1240, 820})
    {
        open(size);
        rig.push(QStringLiteral("features/settings/SettingsPage.qml"));
        // Gives the pushed page time to settle before any item on it is looked up.
        rig.settle(100);
    }

    void openSheet()
    {
        // Opens the photo actions sheet from the page. The 400 ms settle lets the sheet finish
        // showing before its rows are checked.
        rig.click(rig.find(QStringLiteral("changePhotoButton")));
        rig.settle(400);
    }

    // A picture file of `size`, written with an orientation tag when `turn` is set.
    QString picture(const QString &name, QSize size, QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone)
    {
        // Only the size and the orientation tag matter to the tests, so the picture is one flat
        // colour.
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(0x2563EB));
        const QString path = dir.filePath(name);
        QImageWriter writer(path, "jpeg");
        // The transformation is stored as a tag in the file and the pixels stay as given. With
        // Rotate90, a 600×400 image is expected back as 400×600 once the cropper turns it upright.
        writer.setTransformation(turn);
        // This is EXPECT, not ASSERT, so a failed write still returns the path, and the later crop
        // lookup shows the failure.
        EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
        return path;
    }

    QQuickItem *openCrop(const QString &path)
    {
        // Calls the sheet's QML crop function directly with a file URL, so no file dialog is
        // involved. The argument is passed as a QVariant to match a QML function parameter.
        QMetaObject::invokeMethod(rig.findObject(QStringLiteral("photoSheet")), "crop",
                                  Q_ARG(QVariant, QUrl::fromLocalFile(path)));
        rig.settle(500);
        // This is null when the crop page did not appear. Callers qobject_cast the result and
        // assert on it.
        return rig.find(QStringLiteral("avatarCropper"));
    }

    // Removed with all its files when the fixture is destroyed, so every test starts with an empty
    // folder.
    QTemporaryDir dir;
};

} // namespace

TEST_F(SettingsPhoto, SheetAndPickerInBothWidths)
{
    // Runs the same checks twice, first in the wide layout and then in the narrow one.
    for (const QSize size : {QSize(1240, 820), QSize(800, 820)}) {
        // Only the first pass pushes the page. The second pass resizes the window that is already
        // open, after Escape has closed what the first pass opened.
        if (size.width() == 1240)
            openSettings(size);
        else
            rig.resize(size);
        openSheet();
        EXPECT_TRUE(rig.showsText(QStringLiteral("Choose from library")));
        EXPECT_TRUE(rig.showsText(QStringLiteral("Choose an avatar")));
        // No photo yet: nothing to remove.
        EXPECT_FALSE(rig.find(QStringLiteral("photoRemove")));
        // The letter item is expected while no photo exists. AvatarUploadedSyncedAndRemoved
        // expects it to be gone after an upload.
        EXPECT_TRUE(rig.find(QStringLiteral("avatarLetter")));
        rig.shotThemes(QStringLiteral("settings-photo-sheet-%1").arg(size.width()));
        rig.click(rig.find(QStringLiteral("photoAvatar")));
        rig.settle(400);
        rig.click(rig.find(QStringLiteral("avatarDisc4")));
        // Picking disc 4 must carry the number 4 into the preview's preset property.
        EXPECT_EQ(rig.find(QStringLiteral("avatarPreview"))->property("preset").toInt(), 4);
        rig.shotThemes(QStringLiteral("settings-avatar-picker-%1").arg(size.width()));
        QTest::keyClick(&rig.window, Qt::Key_Escape);
        rig.settle(300);
    }
}

// A generated avatar is uploaded, shows on the page, reaches a second device through the
// service's photo stamp, and is removed again.
TEST_F(SettingsPhoto, AvatarUploadedSyncedAndRemoved)
{
    openSettings();
    // The spy is made before any action, so the toast that follows the upload is caught. Its first
    // argument is the toast text.
    QSignalSpy toasts(rig.context->toasts(), &ToastCenter::toastRequested);
    openSheet();
    rig.click(rig.find(QStringLiteral("photoAvatar")));
    rig.settle(400);
    rig.click(rig.find(QStringLiteral("avatarDisc2")));
    rig.click(rig.find(QStringLiteral("useAvatarButton")));
    // The upload goes to the service, so the test waits up to 20 s for the avatar and then up to 5
    // s for the toast.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.auth->hasAvatar(); }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toasts.isEmpty(); }, 5000));
    EXPECT_EQ(toasts.last().first().toString(), QStringLiteral("Avatar updated"));
    const QImage uploaded = QImage::fromData(*rig.auth->avatar());
    // Whatever preset is chosen, the bytes sent decode to a 512×512 image.
    EXPECT_EQ(uploaded.size(), QSize(512, 512));
    rig.settle(300);
    EXPECT_FALSE(rig.find(QStringLiteral("avatarLetter")));
    rig.shotThemes(QStringLiteral("settings-with-photo-1240"));

    // Another device of the account picks the photo up from the service.
    MemoryPreferenceStore prefs;
    // The second device gets its own preferences, secret store and biometrics. It shares only the
    // network and the server with rig, so its avatar can come only from the service.
    MemorySecretStore vault;
    FakeBiometrics biometrics;
    // The device headers read from this device's own preferences, not from rig's.
    ApiClient client(&rig.network, baseOf(server), DeviceHeaders::provider(prefs));
    AuthStore other(&client, &prefs, &vault, &biometrics);
    awaitTask(other.login(QStringLiteral("asha@example.com"), QStringLiteral("password1")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.hasAvatar(); }, 20000));
    // Compared byte for byte, not just by size.
    EXPECT_EQ(*other.avatar(), *rig.auth->avatar());

    openSheet();
    // The remove row is expected once a photo exists. SheetAndPickerInBothWidths checks that it is
    // absent before one exists.
    ASSERT_TRUE(rig.find(QStringLiteral("photoRemove")));
    rig.click(rig.find(QStringLiteral("photoRemove")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.auth->hasAvatar(); }, 20000));
    // The second device sees the removal only after it asks for the profile again.
    awaitTask(other.refreshProfile());
    EXPECT_FALSE(other.hasAvatar());
}

// A picked photo is turned upright by its tag, cropped at 512 × 512 and uploaded.
TEST_F(SettingsPhoto, CroppedPictureIsUploaded)
{
    openSettings();
    QSignalSpy toasts(rig.context->toasts(), &ToastCenter::toastRequested);
    // The file is stored 600×400 with a 90° orientation tag.
    auto *cropper = qobject_cast<AvatarCropper *>(openCrop(picture(QStringLiteral("tagged.jpg"), {600, 400},
                                                                    QImageIOHandler::TransformationRotate90)));
    ASSERT_TRUE(cropper);
    // Width and height come back swapped, which shows the tag was applied when the picture was
    // loaded.
    EXPECT_EQ(cropper->pictureSize(), QSize(400, 600));
    rig.shotThemes(QStringLiteral("settings-crop-1240"));
    // Resized while the crop page is open, so the narrow screenshot shows the same crop.
    rig.resize({800, 820});
    rig.settle(200);
    rig.shotThemes(QStringLiteral("settings-crop-800"));
    // Even at zoom 2.5 the upload is still expected to be 512×512.
    cropper->setZoom(2.5);
    rig.click(rig.find(QStringLiteral("usePhotoButton")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.auth->hasAvatar(); }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !toasts.isEmpty(); }, 5000));
    // The text differs from the "Avatar updated" toast of the generated avatar, so it tells which
    // path made the upload.
    EXPECT_EQ(toasts.last().first().toString(), QStringLiteral("Profile photo updated"));
    EXPECT_EQ(QImage::fromData(*rig.auth->avatar()).size(), QSize(512, 512));
}

// A drag moves the picture and a pinch zooms it, never past 1 to 6; while the photo is being
// made nothing else on the page can be pressed.
TEST_F(SettingsPhoto, DragMovesPinchZoomsAndSavingLocksThePage)
{
    openSettings();
    auto *cropper = qobject_cast<AvatarCropper *>(openCrop(picture(QStringLiteral("wide.jpg"), {600, 400})));
    ASSERT_TRUE(cropper);
    // Sets zoom 2 before the drag; the drag is then checked to leave it unchanged.
    cropper->setZoom(2);
    // As the page's drag and pinch handlers report them: a gesture starts, then tells its
    // scale and how far its focal point has moved so far.
    const QPointF before = cropper->offset();
    cropper->beginGesture();
    // The translations are running totals: (40, 20) and then (80, 40) describe one movement of
    // 80×40, not two. Scale 1 means no zoom change.
    cropper->updateGesture(1, {40, 20});
    cropper->updateGesture(1, {80, 40});
    EXPECT_NE(cropper->offset(), before);
    EXPECT_DOUBLE_EQ(cropper->zoom(), 2);

    // Each pinch multiplies the zoom held when its gesture began and clamps the result to 1–6.
    // From 2, a scale of 2.5 gives 5. Then 5 × 10 = 50 clamps to 6. Then 6 × 0.05 = 0.3 clamps to
    // 1.
    const struct
    {
        double scale;
        double zoom;
    } pinches[] = {{2.5, 5}, {10, 6}, {0.05, 1}};
    for (const auto &pinch : pinches) {
        cropper->beginGesture();
        cropper->updateGesture(pinch.scale, {});
        EXPECT_DOUBLE_EQ(cropper->zoom(), pinch.zoom) << pinch.scale;
    }

    QQuickItem *page = rig.find(QStringLiteral("cropPage"));
    ASSERT_TRUE(page);
    // Sets saving directly, with nothing actually being saved, to check only how the page locks.
    page->setProperty("saving", true);
    rig.settle();
    for (const char *name : {"usePhotoButton", "cropCancel", "cropRotate"})
        EXPECT_FALSE(rig.find(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(rig.find(QStringLiteral("usePhotoBusy"))->isVisible());
    rig.shotThemes(QStringLiteral("settings-crop-saving-1240"));
    QTest::keyClick(&rig.window, Qt::Key_Escape);
    rig.settle(300);
    // The page must still be found after Escape and the settle.
    EXPECT_TRUE(rig.find(QStringLiteral("cropPage"))) << "Escape does not leave while the photo is made";
    // The cropped signal is declared in QML, so the spy uses the string SIGNAL form.
    QSignalSpy cropped(page, SIGNAL(cropped(QVariant)));
    // Calls usePhoto while saving is already true, the same as a second press during a save.
    QMetaObject::invokeMethod(page, "usePhoto");
    EXPECT_TRUE(cropped.isEmpty()) << "a second press makes no second photo";
}

TEST_F(SettingsPhoto, HugePictureIsScaledOnLoadAndNonPicturesChangeNothing)
{
    openSettings();
    // A 8000×6000 grayscale picture, saved as JPEG at quality 50.
    QImage huge(8000, 6000, QImage::Format_Grayscale8);
    huge.fill(128);
    const QString hugePath = dir.filePath(QStringLiteral("huge.jpg"));
    ASSERT_TRUE(huge.save(hugePath, "JPEG", 50));
    // Frees the 48 000 000 bytes of pixels (8000 × 6000 at one byte each) before the cropper loads
    // the file.
    huge = QImage();
    auto *cropper = qobject_cast<AvatarCropper *>(openCrop(hugePath));
    ASSERT_TRUE(cropper);
    // The longer side of the loaded picture must not exceed kMaxPictureSide.
    EXPECT_LE(std::max(cropper->pictureSize().width(), cropper->pictureSize().height()), AvatarCropper::kMaxPictureSide);
    rig.click(rig.find(QStringLiteral("cropCancel")));
    rig.settle(400);

    QSignalSpy toasts(rig.context->toasts(), &ToastCenter::toastRequested);
    // The .png name is only a name. The bytes are plain text, so loading has to fail on the
    // content.
    const QString notPicture = dir.filePath(QStringLiteral("notes.png"));
    QFile file(notPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
    file.close();
    openCrop(notPicture);
    EXPECT_TRUE(rig.find(QStringLiteral("cropFailed")));
    // After a failed load the use button stays disabled. The test's end checks that no avatar was
    // set.
    EXPECT_FALSE(rig.find(QStringLiteral("usePhotoButton"))->isEnabled());
    ASSERT_FALSE(toasts.isEmpty());
    EXPECT_EQ(toasts.last().first().toString(), QStringLiteral("Could not prepare that photo."));
    rig.shotThemes(QStringLiteral("settings-crop-failed-1240"));
    EXPECT_FALSE(rig.auth->hasAvatar());
}

// The same through the pointer, as the page's handlers receive it: a mouse drag moves the
// picture, the wheel and a two-finger pinch zoom it.
TEST_F(SettingsPhoto, MouseWheelAndTouchReachTheCropper)
{
    // Created before the page opens, so it collects warnings for the whole test. Only those that
    // mention CropPage.qml are checked at the end.
    QmlWarnings warnings;
    openSettings();
    auto *cropper = qobject_cast<AvatarCropper *>(openCrop(picture(QStringLiteral("wide.jpg"), {600, 400})));
    ASSERT_TRUE(cropper);
    cropper->setZoom(2);
    rig.settle();
    // The cropper's centre in scene coordinates. Every mouse, wheel and touch event is aimed
    // there.
    const QPoint centre = cropper->mapToScene(QPointF(cropper->width() / 2, cropper->height() / 2)).toPoint();

    const QPointF before = cropper->offset();
    QTest::mousePress(&rig.window, Qt::LeftButton, Qt::NoModifier, centre);
    for (int step = 1; step <= 8; ++step) {
        // With the button held, as a real drag reports it (QTest's move does not say so).
        const QPointF at = centre + QPoint(10 * step, 5 * step);
        // Reports no button changing but the left button held, the way a real drag does. Eight
        // steps of (10, 5) end at (80, 40), which is where the release happens.
        QMouseEvent move(QEvent::MouseMove, at, at, rig.window.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&rig.window, &move);
        rig.settle();
    }
    QTest::mouseRelease(&rig.window, Qt::LeftButton, Qt::NoModifier, centre + QPoint(80, 40));
    rig.settle();
    EXPECT_NE(cropper->offset(), before) << "a drag moves the picture";
    EXPECT_DOUBLE_EQ(cropper->zoom(), 2) << "a drag does not zoom";

    const auto turn = [&](int angle) {
        // The angle delta is in eighths of a degree, so 120 is one wheel notch. A positive y value
        // means turning away from the user.
        QWheelEvent wheel(centre, rig.window.mapToGlobal(centre), {}, {0, angle}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&rig.window, &wheel);
        rig.settle();
    };
    turn(120);
    const double zoomedIn = cropper->zoom();
    EXPECT_GT(zoomedIn, 2) << "the wheel away from the user zooms in";
    turn(-120);
    EXPECT_LT(cropper->zoom(), zoomedIn) << "and towards the user zooms out";

    const double beforePinch = cropper->zoom();
    // Creates a touch device so two-finger touch events can be sent to the window.
    QPointingDevice *touch = QTest::createTouchDevice();
    // The two fingers start 60 px apart. Each step moves each finger 10 px outward, so after eight
    // steps they are at ±110, 220 px apart, where they are released.
    QTest::touchEvent(&rig.window, touch).press(0, centre - QPoint(30, 0)).press(1, centre + QPoint(30, 0));
    rig.settle();
    for (int step = 1; step <= 8; ++step) {
        QTest::touchEvent(&rig.window, touch).move(0, centre - QPoint(30 + 10 * step, 0)).move(1, centre + QPoint(30 + 10 * step, 0));
        rig.settle();
    }
    QTest::touchEvent(&rig.window, touch).release(0, centre - QPoint(110, 0)).release(1, centre + QPoint(110, 0));
    rig.settle();
    EXPECT_GT(cropper->zoom(), beforePinch) << "fingers moving apart zoom in";
    const QStringList cropWarnings = warnings.matching(QStringLiteral("CropPage.qml"));
    // The warning lines are joined into the failure message, so a failure shows what QML reported.
    EXPECT_TRUE(cropWarnings.isEmpty()) << cropWarnings.join(u'\n').toStdString();
}
