#!/usr/bin/env python3
"""Writes the demo board's tables: layout.csv, pin.csv and Nail.csv.

A 7 x 5 inch two-sided controller board: a microcontroller with two SDRAMs, an FPGA in
a ball grid, logic and bus transceivers, regulators, a few hundred passives on both
sides, through-hole connectors, and a bed-of-nails fixture on a 0.1 inch grid. Units are
inches, y up. The output is the same on every run.

Usage: make_demo.py [OUT_DIR]   (default: the folder of this script)
"""

import csv
import math
import os
import sys

GRID = 0.1
WIDTH, HEIGHT = 7.0, 5.0


class Board:
    def __init__(self):
        self.pins = []       # rows of pin.csv
        self.parts = set()
        self.net_pins = {}   # net -> [(x, y, layer)]

    def add(self, part, side, x, y, pads, rotate=False):
        """Places a part: pads are (dx, dy, number, name, net), offsets from x, y."""
        assert part not in self.parts, part
        self.parts.add(part)
        for dx, dy, number, name, net, *through in pads:
            if rotate:
                dx, dy = -dy, dx
            layer = 0 if through else (1 if side == "T" else 2)
            px, py = round(x + dx, 4), round(y + dy, 4)
            self.pins.append([px, py, number, name, part, layer, net, f"({side})"])
            self.net_pins.setdefault(net, []).append((px, py, layer))


def outline():
    """Rectangle with rounded corners and a keying notch in the top edge, closed."""
    r, steps = 0.2, 6
    corners = [(WIDTH - r, r, -90), (WIDTH - r, HEIGHT - r, 0), (r, HEIGHT - r, 90), (r, r, 180)]
    points = []
    for cx, cy, start in corners:
        for i in range(steps + 1):
            a = math.radians(start + 90 * i / steps)
            points.append((round(cx + r * math.cos(a), 4), round(cy + r * math.sin(a), 4)))
            if start == 0 and i == steps:  # top edge, right to left: the notch
                points += [(3.9, HEIGHT), (3.9, HEIGHT - 0.25), (3.1, HEIGHT - 0.25), (3.1, HEIGHT)]
    points.append(points[0])
    return points


def quad(count, pitch, span, names):
    """A quad flat pack: count pins counter-clockwise from the top of the left side."""
    per_side = count // 4
    pads = []
    for i in range(count):
        side, k = divmod(i, per_side)
        t = (k - (per_side - 1) / 2) * pitch
        dx, dy = [(-span / 2, -t), (t, -span / 2), (span / 2, t), (-t, span / 2)][side]
        pads.append((dx, dy, i + 1, *names(i + 1)))
    return pads


def dual(count, pitch, span, names):
    """A dual-row package (SOIC, TSOP): pin 1 top left, down the left, up the right."""
    half = count // 2
    pads = []
    for i in range(count):
        k = i if i < half else count - 1 - i
        dx = -span / 2 if i < half else span / 2
        pads.append((dx, ((half - 1) / 2 - k) * pitch, i + 1, *names(i + 1)))
    return pads


def two_pin(pitch, net1, net2, names=("1", "2")):
    return [(-pitch / 2, 0, 1, names[0], net1), (pitch / 2, 0, 2, names[1], net2)]


def header(rows, cols, pitch, names):
    pads = []
    for i in range(rows * cols):
        r, c = divmod(i, cols)
        pads.append((c * pitch, -r * pitch, i + 1, *names(i + 1), True))
    return pads


SDRAM_PINS = ("VDD DQ0 VDDQ DQ1 DQ2 VSSQ DQ3 DQ4 VDDQ DQ5 DQ6 VSSQ DQ7 VDD LDQM WE# CAS# RAS# "
              "CS# BA0 BA1 A10 A0 A1 A2 A3 VDD VSS A4 A5 A6 A7 A8 A9 A11 A12 CKE CLK UDQM NC "
              "VSS DQ8 VDDQ DQ9 DQ10 VSSQ DQ11 DQ12 VDDQ DQ13 DQ14 VSSQ DQ15 VSS").split()


def sdram_net(name, bank, part):
    if name.startswith("VDD"):
        return "+3V3"
    if name.startswith("VSS"):
        return "GND"
    if name.startswith("DQ"):
        return f"SDR_D{int(name[2:]) + 16 * bank}"
    if name == "NC":
        return f"N_{part}_NC"
    if name in ("LDQM", "UDQM"):
        return f"SDR_DQM{2 * bank + (name == 'UDQM')}"
    return "SDR_" + name.replace("#", "_N")


def mcu_names():
    """Pin names and nets of the 100-pin microcontroller."""
    signals = ([f"SDR_D{i}" for i in range(32)] + [f"SDR_A{i}" for i in range(13)] +
               ["SDR_BA0", "SDR_BA1", "SDR_CLK_R", "SDR_CKE", "SDR_CS_N", "SDR_RAS_N",
                "SDR_CAS_N", "SDR_WE_N"] + [f"SDR_DQM{i}" for i in range(4)] +
               ["SPI_SCK", "SPI_MOSI", "SPI_MISO", "SPI_CS0_N", "I2C_SCL", "I2C_SDA",
                "UART_TX", "UART_RX", "USB_DP", "USB_DN", "JTAG_TCK", "JTAG_TMS", "JTAG_TDI",
                "JTAG_TDO", "NRST", "OSC_IN", "OSC_OUT", "FPGA_CFG_N", "FPGA_DONE",
                "FPGA_SPI_CS_N", "LED0", "LED1", "LED2", "LED3"])
    power = {1: ("VBAT", "+3V3"), 11: ("VDD", "+3V3"), 12: ("VSS", "GND"), 26: ("VSS", "GND"),
             27: ("VDD", "+3V3"), 49: ("VSS", "GND"), 50: ("VDD", "+3V3"), 74: ("VSS", "GND"),
             75: ("VDD", "+3V3"), 99: ("VSS", "GND"), 100: ("VDD", "+3V3"),
             21: ("VDDA", "+3V3A"), 20: ("VSSA", "GND")}
    table, it = {}, iter(signals)
    for n in range(1, 101):
        if n in power:
            table[n] = power[n]
        else:
            net = next(it, f"MCU_GPIO{n}")
            port = "ABCDE"[(n - 1) // 20]
            table[n] = (f"P{port}{(n - 1) % 20}", net)
    return lambda n: table[n]


BGA_ROWS = "A B C D E F G H J K L M N P R T U V W Y AA AB".split()


def bga(part, x, y, board):
    """22 x 22 ball grid, 1 mm pitch; the centre carries core power and ground."""
    pitch, n, mid = 0.03937, len(BGA_ROWS), (len(BGA_ROWS) - 1) / 2
    pads, io = [], 0
    for r, row in enumerate(BGA_ROWS):
        for c in range(n):
            ring = min(r, c, n - 1 - r, n - 1 - c)
            name = f"{row}{c + 1}"
            if ring >= 7:
                net = "GND" if (r + c) % 2 == 0 else "+1V2"
            elif ring == 6:
                net = "+3V3" if (r + c) % 3 == 0 else "GND"
            elif ring == 5 and (r + c) % 4 == 0:
                net = "+2V5"
            else:
                io += 1
                net = f"FPGA_IO{io}" if io > 40 else f"FPGA_LVDS{(io - 1) // 2}_{'PN'[io % 2]}"
            pads.append(((c - mid) * pitch, (mid - r) * pitch, r * n + c + 1, name, net))
    board.add(part, "T", x, y, pads)


def logic(board, part, side, x, y, count, prefix):
    """A SOIC logic part: power on the corner pins, the rest its own signals."""
    def names(n):
        if n == count // 2:
            return "GND", "GND"
        if n == count:
            return "VCC", "+3V3"
        return f"{'A' if n < count // 2 else 'Y'}{n}", f"{prefix}{n}"
    board.add(part, side, x, y, dual(count, 0.05, 0.24, names))


def transceiver(board, part, x, y, bus):
    def names(n):
        if n == 10:
            return "GND", "GND"
        if n == 20:
            return "VCC", "+3V3"
        if n == 1:
            return "DIR", f"{bus}_DIR"
        if n == 19:
            return "OE#", f"{bus}_OE_N"
        side = "A" if n < 10 else "B"
        k = n - 1 if n < 10 else 19 - n
        return f"{side}{k}", f"{bus}_{side}{k}"
    board.add(part, "T", x, y, dual(20, 0.0256, 0.25, names))


class Counter:
    def __init__(self):
        self.n = {}

    def next(self, prefix):
        self.n[prefix] = self.n.get(prefix, 0) + 1
        return f"{prefix}{self.n[prefix]}"


def passives(board, ref, side, area, count, make, step=(0.16, 0.12)):
    """count two-pin parts in rows over area (x0, y0, x1, y1), step apart; make(i) gives
    the part's kind (reference prefix) and pads."""
    x0, y0, x1, y1 = area
    cols = max(1, int((x1 - x0) / step[0]) + 1)
    for i in range(count):
        r, c = divmod(i, cols)
        x, y = x0 + c * step[0], y1 - r * step[1]
        assert y >= y0, (area, count)
        kind, pads = make(i)
        board.add(ref.next(kind), side, round(x, 4), round(y, 4), pads, rotate=(r % 2 == 1))


def build():
    board, ref = Board(), Counter()
    board.add("U1", "T", 1.6, 2.5, quad(100, 0.0197, 0.63, mcu_names()))
    for bank, (x, y) in enumerate([(1.0, 4.0), (2.2, 4.0)]):
        part = f"U{bank + 2}"
        board.add(part, "T", x, y,
                  dual(54, 0.0315, 0.46, lambda n, b=bank, p=part:
                       (SDRAM_PINS[n - 1], sdram_net(SDRAM_PINS[n - 1], b, p))),
                  rotate=True)
    bga("U4", 4.6, 2.6, board)
    board.add("U5", "T", 3.2, 1.2, dual(8, 0.05, 0.24, lambda n: (
        ["CS#", "DO", "WP#", "GND", "DI", "CLK", "HOLD#", "VCC"][n - 1],
        ["FPGA_SPI_CS_N", "SPI_MISO", "+3V3", "GND", "SPI_MOSI", "SPI_SCK", "+3V3", "+3V3"][n - 1])))
    for i, (x, y) in enumerate([(3.3, 3.9), (3.3, 3.3), (5.9, 4.2), (5.9, 1.2)]):
        logic(board, f"U{6 + i}", "T", x, y, 14, f"LOGIC{i}_")
    for i, x in enumerate([4.0, 4.6, 5.2, 5.8]):
        transceiver(board, f"U{10 + i}", x, 0.75, f"BUS{i}")
    for part, x, vin, vout in [("U14", 0.8, "+5V", "+3V3"), ("U15", 1.6, "+3V3", "+1V2"),
                               ("U16", 2.3, "+3V3", "+2V5")]:
        regulator(board, part, x, 0.9, vin, vout)
    board.add("Y1", "T", 1.6, 3.3, two_pin(0.19, "OSC_IN", "OSC_OUT"))
    board.add("Y2", "T", 3.9, 2.0, [(-0.05, -0.04, 1, "EN", "+3V3"), (0.05, -0.04, 2, "GND", "GND"),
                                    (0.05, 0.04, 3, "OUT", "CLK_25M"), (-0.05, 0.04, 4, "VDD", "+3V3")])
    for i in range(4):
        board.add(ref.next("D"), "T", 6.3, 3.0 - 0.2 * i, two_pin(0.06, f"LED{i}_K", "GND", ("A", "K")))
        board.add(ref.next("R"), "T", 6.0, 3.0 - 0.2 * i, two_pin(0.06, f"LED{i}", f"LED{i}_K"))
    connectors(board)
    top_passives(board, ref)
    bottom_parts(board, ref)
    return board


def regulator(board, part, x, y, vin, vout):
    """A SOT-223 regulator: three leads below, the tab above on the output."""
    board.add(part, "T", x, y, [(-0.09, -0.12, 1, "GND", "GND"), (0, -0.12, 2, "VOUT", vout),
                                (0.09, -0.12, 3, "VIN", vin), (0, 0.12, 4, "TAB", vout)])


def connectors(board):
    """Through-hole connectors, their pins on both sides (layer 0)."""
    j1_nets = [f"FPGA_IO{41 + i}" if i % 5 else "GND" for i in range(40)]
    board.add("J1", "T", 3.55, 4.55, header(2, 20, 0.1, lambda n: (str(n), j1_nets[n - 1])))
    board.add("J2", "T", 0.35, 0.5, [(0, 0, 1, "TIP", "VIN", True), (0, 0.2, 2, "SLEEVE", "GND", True),
                                     (0.14, 0.1, 3, "SW", "GND", True)])
    usb = [("VBUS", "+5V"), ("D-", "USB_DN"), ("D+", "USB_DP"), ("GND", "GND")]
    board.add("J3", "T", 0.3, 2.0,
              [(0, -0.0394 * 1.5 + 0.0394 * i, i + 1, *usb[i], True) for i in range(4)] +
              [(0.1, -0.26, 5, "SHIELD", "GND", True), (0.1, 0.26, 6, "SHIELD", "GND", True)])
    uart = [("GND", "GND"), ("CTS", "UART_CTS"), ("VCC", "+3V3"), ("TXD", "UART_TX"),
            ("RXD", "UART_RX"), ("RTS", "UART_RTS")]
    j6 = [("GND", "GND") if n % 6 == 0 else (f"B{n}", f"BUS{(n // 12) % 4}_B{n % 8}") for n in range(1, 51)]
    board.add("J6", "T", 6.75, 3.6, header(25, 2, 0.1, lambda n: j6[n - 1]))
    board.add("J4", "T", 6.6, 4.4, header(6, 1, 0.1, lambda n: uart[n - 1]))
    jtag = [("VREF", "+3V3"), ("TMS", "JTAG_TMS"), ("GND", "GND"), ("TCK", "JTAG_TCK"),
            ("GND", "GND"), ("TDO", "JTAG_TDO"), ("KEY", "N_J5_7"), ("TDI", "JTAG_TDI"),
            ("GND", "GND"), ("NRST", "NRST")]
    board.add("J5", "T", 0.6, 3.2, header(5, 2, 0.05, lambda n: jtag[n - 1]))


def top_passives(board, ref):
    """Decoupling around the ICs, series and pull-up resistors, filters."""
    series = [f"SDR_D{i}" for i in range(32)] + [f"SPI_{s}" for s in ("SCK", "MOSI", "MISO")]
    pulls = ["I2C_SCL", "I2C_SDA", "NRST", "JTAG_TMS", "JTAG_TDI", "FPGA_CFG_N", "FPGA_DONE",
             "SPI_CS0_N", "FPGA_SPI_CS_N", "UART_RX"]
    passives(board, ref, "T", (0.9, 1.5, 2.5, 1.9), 20,
             lambda i: ("C", two_pin(0.04, "+3V3" if i % 4 else "+3V3A", "GND")))
    passives(board, ref, "T", (2.6, 2.2, 3.6, 3.0), 35,
             lambda i: ("R", two_pin(0.04, f"{series[i]}_R" if i < 32 else series[i], series[i])))
    passives(board, ref, "T", (3.8, 3.5, 5.6, 4.1), 33,
             lambda i: ("C", two_pin(0.04, ["+1V2", "+2V5", "+3V3"][i % 3], "GND")))
    passives(board, ref, "T", (5.6, 1.6, 6.5, 2.3), 10,
             lambda i: ("R", two_pin(0.06, "+3V3", pulls[i])))
    passives(board, ref, "T", (0.5, 1.2, 2.6, 1.35), 12,
             lambda i: ("C", two_pin(0.08, ["+5V", "+3V3", "+1V2", "+2V5"][i % 4], "GND")))
    board.add("FB1", "T", 0.55, 1.55, two_pin(0.06, "+3V3", "+3V3A"))
    board.add("FB2", "T", 0.55, 0.95, two_pin(0.08, "VIN", "+5V"))


def bottom_parts(board, ref):
    """Under the FPGA and the processor: decoupling, terminations, two logic parts."""
    passives(board, ref, "B", (4.15, 2.15, 5.1, 3.05), 48,
             lambda i: ("C", two_pin(0.03, "+1V2" if i % 2 else "+3V3", "GND")), (0.1, 0.1))
    passives(board, ref, "B", (1.15, 2.05, 2.1, 2.95), 40,
             lambda i: ("C", two_pin(0.03, "+3V3", "GND")), (0.1, 0.1))
    passives(board, ref, "B", (0.6, 3.05, 2.9, 3.55), 45,
             lambda i: ("R", two_pin(0.03, f"SDR_A{i % 13}" if i < 26 else f"SDR_D{i}", "+1V25_VTT")))
    passives(board, ref, "B", (3.7, 1.3, 5.6, 1.9), 36,
             lambda i: ("R", two_pin(0.04, f"FPGA_LVDS{i // 2}_{'PN'[i % 2]}",
                                     f"FPGA_LVDS{i // 2}_{'NP'[i % 2]}")))
    passives(board, ref, "B", (5.7, 2.5, 6.5, 3.9), 30,
             lambda i: ("C" if i % 3 else "R", two_pin(0.04, f"BUS{i % 4}_A{i % 8}", "GND")))
    for i, (x, y) in enumerate([(2.9, 2.0), (2.9, 1.3)]):
        logic(board, f"U{17 + i}", "B", x, y, 16, f"BLOGIC{i}_")
    board.add("U19", "B", 5.2, 4.3, dual(8, 0.05, 0.24, lambda n: (
        ["A0", "A1", "A2", "GND", "SDA", "SCL", "WP", "VCC"][n - 1],
        ["GND", "GND", "GND", "GND", "I2C_SDA", "I2C_SCL", "GND", "+3V3"][n - 1])))
    board.add("U20", "B", 2.5, 0.7, dual(8, 0.05, 0.24, lambda n: (
        ["IN", "GND", "EN", "NC", "FB", "SW", "VIN", "PG"][n - 1],
        ["+5V", "GND", "+3V3", "N_U20_4", "VTT_FB", "VTT_SW", "+5V", "VTT_PG"][n - 1])))
    board.add(ref.next("L"), "B", 3.2, 0.7, two_pin(0.16, "VTT_SW", "+1V25_VTT"))
    passives(board, ref, "B", (0.5, 1.0, 2.3, 1.8), 60,
             lambda i: ("C" if i % 4 else "R", two_pin(0.03, "+3V3" if i % 4 else "I2C_SCL", "GND")),
             (0.12, 0.1))
    bottom_memory(board)
    for i in range(16):
        r, c = divmod(i, 4)
        board.add(f"RN{i + 1}", "B", 5.75 + c * 0.25, 1.45 - r * 0.28, resistor_network(f"BUS{i // 4}", i % 4))
    test_points(board)


def bottom_memory(board):
    """The second rank of SDRAM, under the first (shared bus, own chip select)."""
    for bank, (x, y) in enumerate([(1.0, 4.0), (2.2, 4.0)]):
        part = f"U{21 + bank}"

        def names(n, b=bank, p=part):
            name = SDRAM_PINS[n - 1]
            return name, "SDR_CS1_N" if name == "CS#" else sdram_net(name, b, p)
        board.add(part, "B", x, y, dual(54, 0.0315, 0.46, names), rotate=True)


def resistor_network(bus, group):
    """Four terminating resistors in one 8-pin array: pins n and 9 - n are one resistor,
    from a bus line to its terminated end."""
    def names(n):
        k = (group * 4 + min(n, 9 - n) - 1) % 8
        return str(n), f"{bus}_B{k}" if n <= 4 else f"{bus}_B{k}_T"
    return dual(8, 0.032, 0.06, names)


def test_points(board):
    """Single test pads on the bottom edge for signals the nails reach nowhere else."""
    signals = (["CLK_25M", "NRST", "SDR_CLK", "SDR_CLK_R", "USB_DP", "USB_DN", "UART_TX",
                "UART_RX", "I2C_SCL", "I2C_SDA", "SPI_SCK", "SPI_MOSI", "SPI_MISO", "VTT_PG",
                "VTT_FB", "+1V25_VTT", "+5V", "+3V3", "+2V5", "+1V2", "VIN", "+3V3A"] +
               [f"FPGA_IO{i}" for i in range(41, 79)])
    for i, net in enumerate(signals[:60]):
        r, c = divmod(i, 30)
        board.add(f"TP{i + 1}", "B", round(0.6 + c * 0.2, 4), 0.35 + r * 0.17, [(0, 0, 1, "1", net)])


def grid_name(col, row):
    letters, c = "", col
    while True:
        c, k = divmod(c, 26)
        letters = chr(ord("A") + k) + letters
        if c == 0:
            break
        c -= 1
    return f"{letters}{row}"


def nails(board):
    """One nail per net near its first pin, more on the supplies, snapped to free grid points."""
    used, rows, number = set(), [], 0
    for net in sorted(board.net_pins, key=lambda n: (n.startswith("N_"), n)):
        pins = board.net_pins[net]
        extra = {"GND": 24, "+3V3": 10, "+5V": 4, "+1V2": 6, "+2V5": 3, "VIN": 2}.get(net, 1)
        for k in range(extra):
            x, y, layer = pins[(k * 37) % len(pins)]
            spot = free_grid_point(x, y, used)
            if spot is None:
                continue
            used.add(spot)
            number += 1
            c, r = spot
            top = layer == 1 and (number % 5 == 0)
            kind = "100S" if net in ("GND", "VIN", "+5V") else ("75C" if number % 3 else "50S")
            rows.append([round(c * GRID, 4), round(r * GRID, 4), str(number), kind,
                         grid_name(c, r), net, "(T)" if top else "(B)"])
    return rows


def free_grid_point(x, y, used):
    c0, r0 = round(x / GRID), round(y / GRID)
    for d in range(6):
        for c in range(c0 - d, c0 + d + 1):
            for r in range(r0 - d, r0 + d + 1):
                inside = 2 <= c <= WIDTH / GRID - 2 and 2 <= r <= HEIGHT / GRID - 3
                if inside and (c, r) not in used:
                    return c, r
    return None


def write(path, header, rows):
    with open(path, "w", newline="") as out:
        w = csv.writer(out, lineterminator="\n")
        w.writerow(header)
        w.writerows(rows)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    board = build()
    write(os.path.join(out, "layout.csv"), ["x:double", "y:double", "r:double"],
          [[x, y, 0] for x, y in outline()])
    write(os.path.join(out, "pin.csv"),
          ["X:double", "Y:double", "Pin:long", "Name:text", "Part:text", "Layer:long", "Net:text", "tb:text"],
          board.pins)
    nail_rows = nails(board)
    write(os.path.join(out, "Nail.csv"),
          ["X:double", "Y:double", "Nail:text", "Type:text", "Grid:text", "NetName:text", "tb:text"],
          nail_rows)
    print(f"{len(board.parts)} parts, {len(board.pins)} pins, {len(board.net_pins)} nets, "
          f"{len(nail_rows)} nails")


if __name__ == "__main__":
    main()
