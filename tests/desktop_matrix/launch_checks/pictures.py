"""Pictures: the trainer's own, and where they stand on a screenshot."""
import os

from PIL import Image, ImageChops


def size_text(size):
    return f"{size[0]}x{size[1]}"


def pixel_text(image, x, y):
    return ",".join(map(str, image.getpixel((x, y))[:3]))


def differing_pixels(a, b):
    difference = ImageChops.difference(a.convert("RGB"), b.convert("RGB"))
    return sum(1 for value in difference.getdata() if value != (0, 0, 0))


def same_pixels(a, b):
    return ImageChops.difference(a.convert("RGB"), b.convert("RGB")).getbbox() is None


def legend(source, factor=100):
    card = Image.open(os.path.join(source, "assets", "legend.jpg")).convert("RGB")
    if factor != 100:
        card = card.resize((card.width * factor // 100, card.height * factor // 100), Image.NEAREST)
    return card


def photo(source):
    return Image.open(os.path.join(source, "assets", "background.bmp")).convert("RGB")


def find_picture(screen, picture):
    """Where <picture> stands unchanged on <screen>: the top-left (x, y), or None."""
    screen_bytes, picture_bytes = screen.convert("RGB").tobytes(), picture.convert("RGB").tobytes()
    stride, width = screen.width * 3, picture.width * 3
    first_row = picture_bytes[:width]
    for y in range(screen.height - picture.height + 1):
        row = screen_bytes[y * stride : (y + 1) * stride]
        start = row.find(first_row)
        while start >= 0:
            if start % 3 == 0 and all(
                screen_bytes[(y + r) * stride + start : (y + r) * stride + start + width]
                == picture_bytes[r * width : (r + 1) * width]
                for r in range(1, picture.height)
            ):
                return start // 3, y
            start = row.find(first_row, start + 1)
    return None
