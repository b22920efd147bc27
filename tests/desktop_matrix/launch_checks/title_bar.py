"""The title bar above the client area as a screenshot shows it: its top and what is drawn on it."""
from .expected import CLIENT


def title_bar_top(shot, client):
    """The top row of the title bar above the client area at <client> (its top-left): the rows
    above it that each carry one colour over most of the client area's width (a title bar's own
    colour, or a row of its gradient), unlike a desktop's pattern or a frame's shadow."""
    x, top = client
    while top > 0:
        row = shot.crop((x, top - 1, x + CLIENT[0], top)).convert("RGB")
        if max(row.getcolors(CLIENT[0]))[0] * 10 < CLIENT[0] * 6:
            break
        top -= 1
    return top


def marks_in_title_bar(shot, client):
    """What is drawn on the title bar over the client area's width, from right to left: the
    boxes (left, top, right, bottom) of the runs of columns holding a pixel other than its row's
    own colour (the row's most frequent one); buttons and caption alike."""
    x, y = client
    top = title_bar_top(shot, client)
    bar = shot.crop((x, top, x + CLIENT[0], y)).convert("RGB")
    rows = [bar.crop((0, row, bar.width, row + 1)) for row in range(bar.height)]
    own = [max(row.getcolors(bar.width))[1] for row in rows]
    marked = [
        [row for row in range(bar.height) if bar.getpixel((column, row)) != own[row]]
        for column in range(bar.width)
    ]
    marks, start = [], None
    for column in range(bar.width + 1):
        if column < bar.width and marked[column]:
            start = column if start is None else start
        elif start is not None:
            held = sorted(row for rows_of in marked[start:column] for row in rows_of)
            marks.append((x + start, top + held[0], x + column - 1, top + held[-1]))
            start = None
    return list(reversed(marks))


def centre(box):
    return (box[0] + box[2]) // 2, (box[1] + box[3]) // 2
