import QtQuick
import QtMultimedia
import Marvolt.Platform
import Marvolt.Shell

// The part of `VideoView` that needs the media libraries.
VideoOutput {
    id: surface

    required property VideoPlayerModel model
    readonly property bool playing: model.playing

    function follow() {
        if (playing)
            player.play()
        else if (player.playbackState === MediaPlayer.PlayingState)
            player.pause()
    }

    fillMode: model.filling ? VideoOutput.PreserveAspectCrop : VideoOutput.PreserveAspectFit
    onPlayingChanged: follow()
    Component.onCompleted: follow()

    MediaDevices { id: devices }
    AudioOutput { id: speaker; volume: surface.model.volume }
    MediaPlayer {
        id: player

        source: surface.model.source
        loops: surface.model.looping ? MediaPlayer.Infinite : 1
        videoOutput: surface
        audioOutput: devices.audioOutputs.length > 0 ? speaker : null
        onPositionChanged: surface.model.time = player.position / 1000
        onDurationChanged: surface.model.length = player.duration / 1000
        onErrorOccurred: (error, text) => surface.model.reportError(text)
        onMediaStatusChanged: if (mediaStatus === MediaPlayer.EndOfMedia) surface.model.reportEnd()
    }
}
