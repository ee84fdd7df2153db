"""The league's mascots, by team abbreviation. Each is drawn about (0, 0) and reaches some 80 units from it."""
INK, WHITE, BLUSH, BEAK = "#1B2440", "#FFFFFF", "#FF9DA6", "#FFA52E"


def oval(x, y, rx, ry, fill, turn=0):
    rotation = f' transform="rotate({turn} {x} {y})"' if turn else ""
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{fill}"{rotation}/>'


def dot(x, y, radius, fill):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}"/>'


def shape(path, fill):
    return f'<path d="{path}" fill="{fill}" stroke="{fill}" stroke-width="4" stroke-linejoin="round"/>'


def line(path, colour=INK, width=4):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def both(*parts):
    """The right half as given, and its mirror image."""
    half = "".join(parts)
    return f'{half}<g transform="scale(-1 1)">{half}</g>'


def eye(x, y, radius=7):
    return dot(x, y, radius, INK) + dot(x + radius * 3 // 10, y - radius * 4 // 10, round(radius * 0.36, 1), WHITE)


def eyes(x, y, radius=7):
    return eye(-x, y, radius) + eye(x, y, radius)


def smile(y, half=12):
    return line(f"M{-half} {y}Q0 {y + half} {half} {y}")


def snout(y):
    return oval(0, y, 10, 7, INK) + both(line(f"M0 {y}v9q2 10 14 5", width=3.5))


def cheeks(x, y):
    return both(oval(x, y, 8, 6, BLUSH))


MASCOTS = {
    "OTT": [both(dot(52, -34, 14, "#8A5A3B"), dot(52, -34, 7, "#5E3A24")), oval(0, 2, 66, 56, "#9C6844"),
            shape("M-56 20Q-30 -4 0 2Q30 -4 56 20Q44 56 0 56Q-44 56 -56 20", "#F7E3C8"), eyes(27, -12), snout(10),
            both(line("M32 18l42 -7M33 27l40 5", "#5E3A24", 3))],
    "LLA": [both(shape("M16 -38Q14 -70 34 -82Q48 -62 40 -32", "#FFF6E8"), shape("M26 -46Q26 -62 33 -69Q37 -58 34 -44", BLUSH)),
            shape("M-30 20V74Q0 86 30 74V20", "#F0DFC6"), line("M-31 62Q0 76 31 62", "#F2604F", 11),
            oval(0, 0, 47, 48, "#FFF6E8"), both(dot(20, -38, 15, WHITE)), dot(0, -45, 17, WHITE),
            oval(0, 22, 23, 21, "#E6C9A3"), eyes(25, -6), cheeks(36, 14), both(line("M8 12l-8 7v8q3 7 11 4", width=3.5))],
    "SLO": [line("M-4 -52q-4 -14 -14 -18M2 -52q2 -14 12 -20", "#8F6B4A", 7), oval(0, 4, 68, 60, "#A47E59"),
            shape("M0 -28Q52 -44 52 8Q50 48 0 48Q-50 48 -52 8Q-52 -44 0 -28", "#F6E7CC"),
            both(oval(33, 4, 23, 12, "#63432B", 25), line("M19 1q7 -9 14 0", WHITE)), oval(0, 14, 11, 8, INK), smile(28, 16)],
    "FOX": [both(shape("M14 -38L60 -72Q72 -40 58 -8", "#E8661A"), shape("M34 -36L55 -54Q58 -40 53 -24", "#5A2A14")),
            shape("M0 -44Q52 -44 62 0L74 20Q40 34 0 66Q-40 34 -74 20L-62 0Q-52 -44 0 -44", "#FB8A2E"),
            both(shape("M73 20Q24 -2 8 46L0 52V66Q44 50 73 20", WHITE)), eyes(26, -2), oval(0, 52, 11, 9, INK)],
    "OWL": [shape("M-58 -66Q-36 -50 0 -52Q36 -50 58 -66Q70 -10 62 22Q50 70 0 70Q-50 70 -62 22Q-70 -10 -58 -66", "#8A5A3B"),
            oval(0, 46, 36, 24, "#F0D5AC"), both(dot(27, -10, 30, "#FFF6E8"), dot(26, -10, 19, "#FFC533"), line("M8 44q7 8 14 0", "#8A5A3B")),
            line("M-7 55q7 8 14 0", "#8A5A3B"), eyes(26, -10, 12), shape("M-9 8H9L0 28", BEAK)],
    "BEE": [both(oval(54, -22, 28, 17, WHITE, -35), line("M12 -40q2 -22 16 -28"), dot(30, -69, 7, INK)),
            shape("M-8 64L0 80L8 64", INK), oval(0, 10, 52, 57, "#FFC533"),
            shape("M-48 26Q0 40 48 26L42 40Q0 54 -42 40", INK), shape("M-27 57Q0 64 27 57Q0 75 -27 57", INK),
            eyes(20, -12, 8), cheeks(35, 4), smile(4)],
    "FRG": [both(dot(36, -34, 26, "#52C452")), oval(0, 14, 72, 50, "#52C452"), both(dot(36, -35, 17, WHITE), dot(7, 0, 2.5, INK)),
            eyes(35, -34, 10), shape("M-42 16Q0 28 42 16Q34 50 0 50Q-34 50 -42 16", "#7A1F36"), oval(0, 43, 19, 9, BLUSH), cheeks(57, 8)],
    "PAN": [both(dot(47, -42, 22, INK)), oval(0, 6, 66, 58, WHITE), both(oval(28, 0, 16, 21, INK, -25), dot(26, -3, 8, WHITE)),
            eyes(25, -2, 5), snout(24), cheeks(45, 28)],
    "OCT": [both(line("M10 20q0 46 20 46q9 0 9 -9", "#8450E8", 16), line("M28 14q14 34 32 26q12 -8 6 -22", "#8450E8", 16)),
            oval(0, -18, 52, 52, "#9B6BF5"), dot(-22, -50, 7, "#C5A8FF"), dot(-6, -58, 4, "#C5A8FF"),
            both(dot(20, -14, 14, WHITE)), eyes(19, -13, 8), cheeks(37, 6), smile(10)],
    "PEN": [oval(0, 0, 62, 64, "#24345C"), shape("M0 -14Q10 -40 30 -34Q52 -24 48 14Q42 54 0 56Q-42 54 -48 14Q-52 -24 -30 -34Q-10 -40 0 -14", WHITE),
            eyes(23, -4), cheeks(35, 16), shape("M-14 10Q0 0 14 10L0 26", BEAK), line("M-46 48Q0 72 46 48M26 60l6 16", "#F2604F", 15)],
    "TUR": [both(oval(50, 50, 22, 13, "#7FD66F", 25)), shape("M-68 30Q-68 -58 0 -58Q68 -58 68 30", "#1E8A5A"),
            both(line("M0 -40h17l13 22l-10 18M17 -40l9 -12M30 -18l28 -2", "#7FD66F")), line("M-68 30H68", "#F7CE6B", 14),
            oval(0, 30, 38, 35, "#8FE07E"), eyes(16, 24), smile(42)],
    "HED": [both(shape("M0 -76L13 -58L32 -70L37 -49L58 -52L55 -31L75 -24L63 -6L77 10L60 20L66 42L44 42L0 56", "#6E4630")),
            both(dot(38, -22, 11, "#F0C596")), shape("M0 -20Q16 -40 36 -22Q56 0 46 30Q30 58 0 62Q-30 58 -46 30Q-56 0 -36 -22Q-16 -40 0 -20", "#FBDDB5"),
            eyes(21, 8), cheeks(34, 26), dot(0, 30, 9, INK), smile(44, 9)],
    "FLA": [line("M14 44V80M14 46l22 14l-20 6", "#E0447F", 5), shape("M-30 8Q10 -18 42 0Q54 4 66 -6Q66 50 12 48Q-30 46 -30 8", "#FF6FAE"),
            line("M-18 24Q-40 10 -18 -16Q8 -42 -8 -58", "#FF6FAE", 17), dot(-20, -56, 19, "#FF6FAE"),
            shape("M-37 -62Q-62 -58 -60 -30Q-48 -44 -33 -44", "#FFF6E8"), shape("M-58 -46Q-61 -38 -60 -30L-51 -39", INK),
            shape("M2 14Q26 4 48 16Q30 42 2 14", "#FFB3D4"), eye(-21, -59, 5)],
    "CRB": [both(line("M40 30l26 4l6 14M34 44l20 10l2 12M40 8q18 -6 16 -30M16 -6v-20", "#C62F32", 8),
                 shape("M54 -18Q26 -30 42 -64L54 -44L66 -66Q86 -30 54 -18", "#F04A42"), dot(16, -28, 13, WHITE)),
            oval(0, 22, 52, 36, "#F04A42"), eyes(16, -27), smile(20, 17), cheeks(33, 18)],
    "WHA": [line("M-20 -28v-18q-4 -18 -20 -12M-20 -46q4 -22 22 -14", "#4FC6F5", 8),
            shape("M-70 16Q-70 -26 -22 -26Q16 -26 28 6Q44 12 46 -14Q28 -22 30 -42Q48 -42 54 -30Q62 -42 76 -38Q78 -20 62 -14Q64 60 -14 60Q-70 60 -70 16", "#2F7BEA"),
            shape("M-66 34Q-20 46 34 46Q16 60 -14 60Q-56 60 -66 34", "#D9F1FF"), oval(2, 44, 16, 9, "#1553B8", 40), eye(-28, 8), oval(-14, 22, 8, 6, BLUSH), line("M-62 20q14 12 30 6")],
    "RAC": [both(shape("M20 -42Q38 -72 58 -66Q68 -44 56 -18", "#7C879C"), shape("M38 -40Q44 -56 52 -56Q56 -44 52 -30", INK)),
            shape("M0 -48Q54 -48 74 18Q46 60 0 60Q-46 60 -74 18Q-54 -48 0 -48", "#9AA5B8"),
            both(shape("M6 0Q30 -44 66 4L40 30", WHITE), shape("M8 4Q30 -26 68 18Q46 34 8 18", INK), dot(29, 5, 9, WHITE)),
            eyes(28, 5, 6), oval(0, 36, 26, 21, WHITE), snout(28)],
    "KOA": [both(dot(52, -28, 28, "#8F9BB3"), dot(54, -26, 16, "#FFDCE1")), oval(0, 10, 56, 52, "#A9B4C9"),
            eyes(29, 2), oval(0, 16, 14, 21, INK), oval(-4, 6, 3, 6, "#6B7A99"), cheeks(38, 24), smile(44, 9)],
    "NAR": [shape("M-42 -12L-56 -74L-22 -20", "#FFD25E"), line("M-45 -32l13 -6M-49 -50l7 -4", "#E09A12", 3),
            shape("M-66 18Q-66 -24 -20 -24Q20 -22 32 14Q48 16 50 -4Q36 -12 38 -30Q52 -28 57 -19Q64 -28 76 -26Q78 -10 64 -4Q60 62 -12 62Q-66 62 -66 18", "#4FBFE0"),
            oval(-18, 50, 34, 12, "#E4FAFF"), dot(8, -2, 4, "#1A8DB3"), dot(18, 10, 3, "#1A8DB3"), dot(-4, -12, 3, "#1A8DB3"),
            eye(-48, 12, 6), eye(-14, 14, 6), oval(-3, 27, 7, 5, BLUSH), line("M-40 24q8 9 17 1"), oval(22, 50, 15, 8, "#1A8DB3", 40)],
    "SNL": [line("M40 -8l-4 -32M56 -8l8 -30", "#8CCB3F", 6), shape("M-72 54Q-40 34 24 30V0Q26 -18 48 -18Q70 -16 68 10Q68 56 30 56", "#A4DC3E"),
            dot(35, -44, 11, WHITE), dot(64, -42, 11, WHITE), eye(37, -44, 6), eye(66, -42, 6), dot(-16, -2, 45, "#FF8C1F"),
            line("M-16 -2q12 -2 10 10q-6 16 -24 8q-18 -14 -4 -36q22 -18 42 2q14 22 0 44", "#B8520A", 6), line("M40 8q10 11 20 0"), line("M-50 -52h34M-34 -66h30", "#7B4FD6", 6)],
    "CHK": [both(oval(20, -50, 13, 20, "#E23B3B", 30)), oval(0, -58, 14, 22, "#E23B3B"),
            both(shape("M0 -44Q48 -44 52 10Q54 36 62 56L40 52L32 70L14 60L0 74", WHITE), oval(6, 36, 8, 14, "#E23B3B")),
            eyes(24, -6), cheeks(37, 14), shape("M-16 12L0 0L16 12L0 28", BEAK), line("M-13 13H13", "#C96F0A", 2.5)],
}
