#!/usr/bin/env python3
"""Writes sections/AngleTables.inc: the thickness lists and factors of the
three angle pages, by the entry of their first size list.

Every row gives the thickness items the dependent list offers after its
"Нет выбора", and their factors: kilograms per metre and, where the page
computes a length, metres per kilogram. A length factor is the reciprocal of
its mass factor rounded to 5 decimals, computed here once with exact decimal
arithmetic; the program only multiplies.

    python3 sections/make_angle_tables.py > sections/AngleTables.inc
"""
from decimal import Decimal, ROUND_HALF_UP, localcontext

# Equal angles: width, thickness items, kilograms per metre (none for the
# widths from 110 on). The page has no length factors.
EQUAL = [
    ("20", "3 4", "0.89 1.15"),
    ("25", "3 4 5", "1.12 1.46 1.78"),
    ("28", "3", "1.27"),
    ("30", "3 4 5", "1.36 1.78 2.18"),
    ("32", "3 4", "1.46 1.91"),
    ("35", "3 4 5", "1.6 2.1 2.58"),
    ("40", "3 4 5 6", "1.85 2.42 2.98 3.52"),
    ("45", "3 4 5 6", "2.08 2.73 3.37 3.99"),
    ("50", "3 4 5 6 7 8", "2.32 3.05 3.77 4.47 5.15 5.82"),
    ("56", "4 5", "3.44 4.25"),
    ("60", "4 5 6 8 10", "3.71 4.58 5.43 7.1 8.7"),
    ("63", "4 5 6", "3.9 4.81 5.72"),
    ("70", "4,5 5 6 7 8 10", "4.87 5.38 6.39 7.39 8.37 10.29"),
    ("75", "5 6 7 8 9", "5.8 6.89 7.96 9.02 10.07"),
    ("80", "5,5 6 7 8 10 12", "6.78 7.36 8.91 9.65 11.88 14.05"),
    ("90", "6 7 8 9 10 12", "8.33 9.64 10.93 12.2 13.48 15.96"),
    ("100", "6,5 7 8 10 12 14 15 16", "10.06 10.79 12.25 15.1 17.9 20.63 21.97 23.3"),
    ("110", "7 8", ""),
    ("120", "8 10 12 15", ""),
    ("125", "8 9 10 12 14 16", ""),
    ("140", "9 10 12", ""),
    ("150", "10 12 15 18", ""),
    ("160", "10 11 12 14 16 18 20", ""),
    ("180", "11 12 15 18 20", ""),
    ("200", "12 13 14 16 18 20 24 25 30", ""),
    ("220", "14 16", ""),
    ("250", "16 18 20 22 25 28 30", ""),
]

# Unequal angles: long/short flange, thickness items, kilograms per metre.
UNEQUAL = [
    ("25/16", "3", "0.91"),
    ("30/20", "3 4", "1.12 1.46"),
    ("32/20", "3 4", "1.17 1.52"),
    ("40/25", "3 4 5", "1.48 1.94 2.37"),
    ("40/30", "4 5", "2.26 2.46"),
    ("45/28", "3 4", "1.68 2.2"),
    ("50/32", "3 4", "1.9 2.4"),
    ("56/36", "4 5", "2.81 3.46"),
    ("63/40", "4 5 6 8", "3.17 3.91 4.63 6.03"),
    ("65/50", "5 6 7 8", "4.36 5.18 5.98 6.77"),
    ("70/45", "5", "4.39"),
    ("75/60", "5 6 7 8", "4.79 5.69 6.57 7.43"),
    ("80/50", "5 6", "4.49 5.92"),
    ("80/60", "6 7 8", "6.39 7.39 8.37"),
    ("90/56", "5.5 6 8", "6.17 6.7 8.77"),
    ("100/63", "6 7 8 10", "7.53 8.7 9.87 12.14"),
    ("100/65", "7 8 10", "8.81 9.99 12.3"),
    ("110/70", "6.5 8", "8.98 10.93"),
    ("125/80", "7 8 10 12", "11.04 12.53 15.47 18.34"),
    ("140/90", "8 10", "14.13 17.46"),
    ("160/100", "9 10 12 14", "17.96 19.85 23.58 27.26"),
    ("180/110", "10 12", "22.2 26.4"),
    ("200/125", "11 12 14 16", "27.37 29.74 34.43 39.07"),
]

# Bent equal angles: width, thickness items, kilograms per metre, and the
# length factors of the published table, which must agree with the rule.
BENT = [
    ("36", "3", "1.57", "0.63694"),
    ("40", "2.5 3", "1.48 1.76", "0.67568 0.56818"),
    ("50", "3 4", "2.23 2.9", "0.44843 0.34483"),
    ("60", "3 4", "2.7 3.53", "0.37037 0.28329"),
    ("70", "4", "4.16", "0.24038"),
    ("80", "3 4 5 6 7", "3.64 4.79 5.93 7.01 8.11", "0.27473 0.20877 0.16863 0.14265 0.1233"),
    ("100", "4 5 6 7", "6.04 7.5 8.87 10.31", "0.16556 0.13333 0.11274 0.09699"),
    ("120", "5 6", "9.07 10.82", "0.11025 0.09242"),
    ("160", "4", "9.76", "0.10246"),
]

STEP = Decimal("0.00001")


def reciprocal(mass):
    """1 / mass rounded to 5 decimals, half away from zero."""
    with localcontext() as ctx:
        ctx.prec = 50
        exact = Decimal(1) / mass
        # A tie at the fifth decimal would make the rounding rule matter.
        assert (exact / STEP) % 1 != Decimal("0.5"), mass
        return exact.quantize(STEP, rounding=ROUND_HALF_UP)


def literal(d):
    """The decimal as a long double literal, without trailing zeros."""
    s = format(d.normalize(), "f")
    if "." not in s:
        s += ".0"
    return s + "L"


def name(text):
    return text.replace("/", "x")


def emit_page(title, table_name, prefix, first_item, rows, with_length):
    """rows: (entry text, items, masses, lengths)."""
    out = [f"// {title}", ""]
    table = [f"constexpr TThicknessRow {table_name}[] = {{", f'    {{}},  // 0 "{first_item}"']
    for index, (entry, items, masses, lengths) in enumerate(rows, start=1):
        base = f"{prefix}{name(entry)}"
        out.append(f"constexpr const wchar_t* {base}Items[] = {{"
                   + ", ".join(f'L"{t}"' for t in items) + "};")
        spans = [f"{base}Items"]
        if masses:
            out.append(f"constexpr long double {base}Mass[] = {{" + ", ".join(map(literal, masses)) + "};")
            spans.append(f"{base}Mass")
        else:
            spans.append("{}")
        if with_length and masses:
            out.append(f"constexpr long double {base}Length[] = {{" + ", ".join(map(literal, lengths)) + "};")
            spans.append(f"{base}Length")
        else:
            spans.append("{}")
        table.append(f"    {{{', '.join(spans)}}},  // {index} \"{entry}\"")
    table.append("};")
    return out + [""] + table + [""]


def split(rows):
    result = []
    for row in rows:
        entry, items, masses = row[0], row[1].split(), [Decimal(m) for m in row[2].split()]
        assert not masses or len(masses) == len(items), entry
        lengths = [reciprocal(m) for m in masses]
        if len(row) > 3:
            assert lengths == [Decimal(x) for x in row[3].split()], entry
        result.append((entry, items, masses, lengths))
    return result


def main():
    equal, unequal, bent = split(EQUAL), split(UNEQUAL), split(BENT)
    assert len(equal) == 27 and sum(len(r[1]) for r in equal) == 118 and sum(len(r[2]) for r in equal) == 69
    assert len(unequal) == 23 and sum(len(r[2]) for r in unequal) == 62
    assert len(bent) == 9 and sum(len(r[2]) for r in bent) == 20
    # Two known values of the unequal pairs.
    assert unequal[0][3] == [Decimal("1.0989")] and unequal[-1][3][-1] == Decimal("0.0256")

    lines = ["// Generated by sections/make_angle_tables.py; do not edit.", ""]
    lines += emit_page("Equal angles (abcPage18): kilograms per metre; none from the width 110 on.",
                       "kEqualAngles", "kEqual", "Не выбрано", equal, False)
    lines += emit_page("Unequal angles (abcPage22): kilograms per metre and metres per kilogram.",
                       "kUnequalAngles", "kUnequal", "Не выбрано", unequal, True)
    lines += emit_page("Bent equal angles (abcPage23): kilograms per metre and metres per kilogram.",
                       "kBentAngles", "kBent", "Не выбрано", bent, True)
    print("\n".join(lines).rstrip("\n"))


if __name__ == "__main__":
    main()
