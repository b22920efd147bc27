"""What the trainer's window shows under every desktop."""

CAPTION = "Varnolix" + " " * 61 + "Mai 2007 Quastmoor (ZQT)"
CLIENT = (642, 360)
PURPLE = (128, 0, 128)
# Where the legend card stands in the client area, in device-independent pixels.
LEGEND_AT = (472, 24)
