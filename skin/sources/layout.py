"""Where the editor puts its widgets, in logical pixels. These must agree with the editor's and tool bar's bounds."""

from canvas import Box

EDITOR = Box(0, 0, 700, 290)
STRIP_SCALE = 2  # of the strips that are scaled into their widgets

DRIVE = Box(330, 68, 64, 63)
BASS = Box(81, 189, 64, 63)
MID = Box(199, 189, 64, 63)
TREBLE = Box(317, 189, 64, 63)
OUTPUT = Box(583, 189, 64, 63)
KNOB_TRAVEL = 144  # degrees either side of straight up

EQ_SWITCH = Box(423, 191, 42, 40)
FAT_SWITCH = Box(492, 191, 42, 40)

METER = Box(443, 75, 182, 96)
LED_ORIGIN = (METER.x + 147, METER.y - 4)
TUBE = Box(131, 54, 105, 113)

PRESET_NAME = Box(215, 10, 174, 16)
BUTTONS = {
    "BYPASS":     Box(4, 7, 52, 20),
    "UNDO":       Box(54, 7, 52, 20),
    "COPY":       Box(104, 7, 52, 20),
    "CACHE_A":    Box(154, 7, 20, 20),
    "CACHE_B":    Box(174, 7, 20, 20),
    "PREVIOUS":   Box(194, 7, 20, 20),
    "NEXT":       Box(390, 7, 20, 20),
    "PRESET_2st": Box(410, 7, 52, 20),
    "TOOLS_2st":  Box(460, 7, 52, 20),
}
