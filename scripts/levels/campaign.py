"""The campaign's level generator: the geometry every level is built from.

A level's route is written as a flight plan, a "turtle" that starts at the first checkpoint
(0, 70, 1500) heading north (+z) after the straight climb-out from the runway, and flies straight
legs and level turns of a given radius, each reaching a given altitude at its end. Checkpoint
rings are laid along the plan at even spacing, each facing the way the plane arrives; the
features of the level (fuel stops, cash, boost rings, storms, restricted areas, water, towers,
landmarks) are placed by their distance along the plan. The terrain is cut under the route so
that every leg clears the ground, and every object that stands on the ground stands on a pad of
known height.

levels.py holds the thirty-two levels; make_levels.py writes their assets.
"""

import json
import math

CELL = 50.0  # metres between terrain grid points
CLEARANCE = 75.0  # how far the cuts lower the ground under the route
CUT_BOX = 320.0
CUT_MARGIN = 300.0
SPAWN = (0.0, 0.05, -340.0)
FIRST_RING = (0.0, 70.0, 1500.0)  # x, y, z
LEAD_BOOST = (0.0, 49.0, 1000.0)
LEAD_CHAIN = (0.0, 60.0, 1250.0)
FINISH_GAP = 500.0
FINISH_SIZE = [140, 90, 20]
MAX_GRADE = 0.08  # metres of climb a metre along the plan


def r1(v):
    return round(float(v), 1)


def vec(p):
    return [r1(p[0]), r1(p[1]), r1(p[2])]


class Plan:
    """A flight plan sampled every metre or so: points (x, y, z), headings and distances."""

    def __init__(self, ops, start=FIRST_RING, heading=0.0):
        self.xs, self.ys, self.zs, self.yaws, self.ss = [], [], [], [], []
        self.turns = []  # (distance at the middle of a turn, +1 right or -1 left, radius)
        x, y, z = start
        yaw = math.radians(heading)
        s = 0.0
        self._add(x, y, z, yaw, s)
        for op in ops:
            kind = op[0]
            if kind == "s":  # ("s", length, altitude at its end)
                length, y_end = op[1], op[2]
                n = max(1, int(length / 5.0))
                y0 = y
                for i in range(1, n + 1):
                    f = i / n
                    px = x + math.sin(yaw) * length * f
                    pz = z + math.cos(yaw) * length * f
                    self._add(px, y0 + (y_end - y0) * f, pz, yaw, s + length * f)
                x += math.sin(yaw) * length
                z += math.cos(yaw) * length
                y = y_end
                s += length
            elif kind == "t":  # ("t", degrees, radius, altitude): + turns right (towards +x)
                degrees, radius, y_end = op[1], op[2], op[3]
                turn = math.radians(degrees)
                length = abs(turn) * radius
                side = 1.0 if degrees > 0 else -1.0
                self.turns.append((s + length * 0.5, side, radius))
                # The centre lies to the turning side.
                cx = x + side * radius * math.cos(yaw)
                cz = z - side * radius * math.sin(yaw)
                n = max(2, int(length / 5.0))
                y0, yaw0 = y, yaw
                for i in range(1, n + 1):
                    f = i / n
                    a = yaw0 + turn * f
                    px = cx - side * radius * math.cos(a)
                    pz = cz + side * radius * math.sin(a)
                    self._add(px, y0 + (y_end - y0) * f, pz, a, s + length * f)
                yaw = yaw0 + turn
                x = cx - side * radius * math.cos(yaw)
                z = cz + side * radius * math.sin(yaw)
                y = y_end
                s += length
            else:
                raise ValueError(op)
        self.length = s
        # Climbs and descents no steeper than the planes fly them comfortably: each altitude of
        # the plan is the one asked for, reached at most MAX_GRADE metres up or down a metre.
        for i in range(1, len(self.ys)):
            step = (self.ss[i] - self.ss[i - 1]) * MAX_GRADE
            prev = self.ys[i - 1]
            self.ys[i] = prev + max(-step, min(step, self.ys[i] - prev))

    def _add(self, x, y, z, yaw, s):
        self.xs.append(x)
        self.ys.append(y)
        self.zs.append(z)
        self.yaws.append(yaw)
        self.ss.append(s)

    def at(self, s):
        """(x, y, z) and heading (radians) at distance s along the plan."""
        s = min(max(s, 0.0), self.length)
        lo, hi = 0, len(self.ss) - 1
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self.ss[mid] <= s:
                lo = mid
            else:
                hi = mid
        span = self.ss[hi] - self.ss[lo]
        f = 0.0 if span <= 0 else (s - self.ss[lo]) / span
        p = (
            self.xs[lo] + (self.xs[hi] - self.xs[lo]) * f,
            self.ys[lo] + (self.ys[hi] - self.ys[lo]) * f,
            self.zs[lo] + (self.zs[hi] - self.zs[lo]) * f,
        )
        return p, self.yaws[lo]

    def points(self, step):
        n = max(1, int(self.length / step))
        return [self.at(self.length * i / n)[0] for i in range(n + 1)]


def yaw_pitch(a, b):
    dx, dy, dz = b[0] - a[0], b[1] - a[1], b[2] - a[2]
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return yaw, pitch


def offset(p, yaw, lateral, ahead=0.0, up=0.0):
    """A point `lateral` metres to the right of p (heading yaw, radians) and `ahead` in front."""
    return (
        p[0] + math.cos(yaw) * lateral + math.sin(yaw) * ahead,
        p[1] + up,
        p[2] - math.sin(yaw) * lateral + math.cos(yaw) * ahead,
    )


def seg_dist2d(p, a, b):
    """Horizontal distance from p to the segment a-b."""
    ax, az, bx, bz = a[0], a[2], b[0], b[2]
    dx, dz = bx - ax, bz - az
    l2 = dx * dx + dz * dz
    t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[2] - az) * dz) / l2))
    return math.hypot(p[0] - ax - dx * t, p[2] - az - dz * t)


class LevelBuilder:
    """Collects a level's objects and terrain areas from its plan and features."""

    def __init__(self, design):
        self.design = design
        self.objects = []
        self.flats = []
        self.pads = []
        self.names = set()
        self.plan = Plan(design["plan"])
        self.markers = []  # (s, object) in route order
        self.legs = []  # the straight legs the plane flies, marker to marker

    def add(self, obj):
        assert obj["name"] not in self.names, obj["name"]
        self.names.add(obj["name"])
        self.objects.append(obj)
        return obj

    # --- ground ----------------------------------------------------------------------------

    def pad(self, x, z, height, size=(120, 120), margin=150):
        """A level area of the ground at `height` for something that stands there."""
        self.pads.append({"center": [r1(x), r1(z)], "size": [r1(size[0]), r1(size[1])],
                          "height": r1(height), "margin": r1(margin)})
        return height

    def cut(self, x, z, height, size=CUT_BOX, margin=CUT_MARGIN):
        self.flats.append({"center": [r1(x), r1(z)], "size": [r1(size), r1(size)],
                           "height": r1(height), "margin": r1(margin), "cut": True})

    def cut_line(self, a, b, step=100.0):
        n = max(1, int(math.dist((a[0], a[2]), (b[0], b[2])) / step))
        for i in range(n + 1):
            f = i / n
            y = a[1] + (b[1] - a[1]) * f
            self.cut(a[0] + (b[0] - a[0]) * f, a[2] + (b[2] - a[2]) * f, y - CLEARANCE)

    # --- the route ----------------------------------------------------------------------------

    def route(self):
        design = self.design
        plan = self.plan
        radius = design.get("ringRadius", 30)
        rings = max(2, round(plan.length / design.get("spacing", 700)))
        step = plan.length / rings

        def straight(s):
            a = plan.at(s - step * 0.6)[1]
            b = plan.at(s + step * 0.6)[1]
            return abs(math.degrees(b - a)) < 4.0

        # Boost rings go midway between two rings, on a straight stretch.
        boosts = []
        for x in design.get("boost", []):
            k0 = round(x * rings - 0.5)
            for d in sorted(range(-rings, rings), key=abs):
                k = k0 + d
                if 0 <= k < rings and straight((k + 0.5) * step) and \
                        (k + 0.5) * step not in boosts:
                    boosts.append((k + 0.5) * step)
                    break
        boosts.sort()
        entries = []  # (s, kind, position)
        if design.get("leadBoost", True):
            entries.append((-500.0, "boost", LEAD_BOOST))
        if design.get("boostChain"):
            # A second boost ring on the climb-out, shown by the first one.
            entries.append((-250.0, "boost", LEAD_CHAIN))
        for k in range(rings + 1):
            s = plan.length * k / rings
            p, _ = plan.at(s)
            entries.append((s, "ring", p))
        for s in boosts:
            p, _ = plan.at(s)
            entries.append((s, "boost", p))
        entries.sort(key=lambda e: e[0])
        end, end_yaw = plan.at(plan.length)
        finish = offset(end, end_yaw, 0.0, FINISH_GAP)
        self.finish_pos = finish
        # Kept within a half turn either way, as every asset's angles are.
        self.finish_yaw = (math.degrees(end_yaw) + 180.0) % 360.0 - 180.0

        prev = SPAWN
        ring_no = 0
        boost_no = 0
        ring_entries = [e for e in entries if e[1] == "ring"]
        for i, (s, kind, p) in enumerate(entries):
            yaw, pitch = yaw_pitch(prev, p)
            if kind == "ring":
                ring_no += 1
                obj = {"type": "checkpoint", "name": f"Checkpoint{ring_no}", "position": vec(p),
                       "rotation": [r1(pitch), r1(yaw), 0], "radius": radius,
                       "next": f"Checkpoint{ring_no + 1}" if ring_no < len(ring_entries)
                       else "Finish"}
                if ring_no > 1:
                    obj["active"] = False
            else:
                boost_no += 1
                obj = {"type": "boostring", "name": f"BoostRing{boost_no}", "position": vec(p),
                       "rotation": [r1(pitch), r1(yaw), 0], "radius": design.get("boostRadius", 30)}
                if p == LEAD_BOOST and design.get("boostChain"):
                    obj["next"] = f"BoostRing{boost_no + 1}"
                if p == LEAD_CHAIN:
                    obj["active"] = False
            self.add(obj)
            self.markers.append((s, obj))
            self.legs.append((prev, p))
            prev = p
        yaw, _ = yaw_pitch(prev, finish)
        self.legs.append((prev, finish))
        # Every ring's next lies well inside the view of a plane that flew through it.
        for (a, b), (_, c) in zip(self.legs[1:], self.legs[2:]):
            turn = math.degrees(math.atan2(c[0] - b[0], c[2] - b[2]) -
                                math.atan2(b[0] - a[0], b[2] - a[2]))
            turn = (turn + 180.0) % 360.0 - 180.0
            assert abs(turn) <= 36.0, (design["name"], "turns", turn, b)
        self.add({"type": "finish", "name": "Finish", "position": vec(finish),
                  "rotation": [0, r1(yaw), 0], "size": FINISH_SIZE, "active": False})
        self.ring_count = ring_no

    def route_length(self):
        total = 0.0
        for a, b in self.legs:
            total += math.dist(a, b)
        return total

    def min_altitude_near(self, x, z, reach):
        """The lowest route altitude within `reach` metres (horizontally) of (x, z)."""
        low = 1e9
        for a, b in self.legs:
            if seg_dist2d((x, 0, z), a, b) < reach:
                low = min(low, a[1], b[1])
        for i in range(0, len(self.plan.ss), 10):
            if math.hypot(self.plan.xs[i] - x, self.plan.zs[i] - z) < reach:
                low = min(low, self.plan.ys[i])
        return low

    def clear_of_route(self, x, z, reach):
        """Whether (x, z) lies at least `reach` metres from every leg and the plan."""
        for a, b in self.legs:
            if seg_dist2d((x, 0, z), a, b) < reach:
                return False
        for i in range(0, len(self.plan.ss), 4):
            if math.hypot(self.plan.xs[i] - x, self.plan.zs[i] - z) < reach:
                return False
        return True

    def ground_pad(self, x, z, size=(120, 120), height=None, margin=150):
        """A pad for something standing at (x, z): at `height`, or well under the route."""
        if height is None:
            height = min(0.0, self.min_altitude_near(x, z, 700) - 120)
        limit = self.min_altitude_near(x, z, 500)
        assert height < limit - 60, (self.design["name"], x, z, height, limit)
        return self.pad(x, z, height, size, margin)

    # --- features -----------------------------------------------------------------------------

    def on_leg(self, s, before):
        """A point on the straight leg the plane flies into the first checkpoint at or after `s`
        along the plan, `before` metres short of that ring."""
        for (rs, obj), (a, b) in zip(self.markers, self.legs):
            if obj["type"] == "checkpoint" and rs >= s:
                d = math.dist(a, b)
                t = max(0.0, (d - before) / d)
                return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t,
                        a[2] + (b[2] - a[2]) * t)
        return self.along(s)[0]

    def along(self, s, lateral=0.0, ahead=0.0, up=0.0):
        p, yaw = self.plan.at(s)
        return offset(p, yaw, lateral, ahead, up), math.degrees(yaw)

    def facing_volume(self, name, tag, s, size, up=0.0, extra=None):
        p, yaw = self.along(s, up=up)
        obj = {"type": "volume", "name": name, "tag": tag, "position": vec(p),
               "rotation": [0, r1(yaw), 0], "size": size}
        if extra:
            obj.update(extra)
        return self.add(obj)

    def at_fraction(self, f):
        return self.plan.length * f

    def features(self):
        """The common features, placed by their fraction of the plan (0 its start, 1 its end)."""
        design = self.design
        f = self.at_fraction
        for i, x in enumerate(design.get("fuel", [])):
            self.facing_volume(f"FuelStop{i + 1}", "Fuel", f(x), [180, 150, 30])
        for i, x in enumerate(design.get("cash", [])):
            p = self.on_leg(f(x), 60.0)
            self.add({"type": "cash", "name": f"Cash{i + 1}", "position": vec(p),
                      "size": [24, 24, 24]})
        if "rain" in design:
            start, stop = design["rain"]
            self.facing_volume("RainStart", "Rainy", f(start), [260, 200, 20])
            if stop is not None:
                self.facing_volume("RainStop", "RainyStop", f(stop), [260, 200, 20])
        for i, x in enumerate(design.get("storms", [])):
            p, yaw = self.along(f(x))
            self.add({"type": "storm", "name": f"Storm{i + 1}", "position": vec(p),
                      "rotation": [0, r1(yaw), 0], "size": [240, 180, 20],
                      "cloudSize": [340, 260, 340]})
        for i, x in enumerate(design.get("warnings", [])):
            self.facing_volume(f"Warning{i + 1}", "stop", f(x), [260, 200, 20])
        self.restricted()
        for feature in design.get("extras", []):
            feature(self)

    def restricted(self):
        """Restricted areas on the inside of the plan's turns (turn number, distance from the
        route inwards, size): the corner the player must not cut."""
        areas = self.design.get("restricted", [])
        for i, (turn, inward, size) in enumerate(areas):
            s, side, radius = self.plan.turns[turn]
            p, yaw = self.along(s, lateral=side * inward)
            ground = self.ground_pad(p[0], p[2], (size * 0.6, size * 0.6))
            height = 420.0
            half = size * 0.71 + 60
            assert self.clear_of_route(p[0], p[2], half), (self.design["name"], "restricted", i)
            self.add({"type": "volume", "name": f"RestrictedArea{i + 1}", "tag": "ResArea",
                      "position": [r1(p[0]), r1(ground + height * 0.5), r1(p[2])],
                      "rotation": [0, r1(yaw), 0], "size": [size, height, size]})
            if i == 0:
                turret = {"type": "turret", "name": "Turret",
                          "position": [r1(p[0]), r1(ground - 0.3), r1(p[2])],
                          "rotation": [0, r1(yaw), 0], "fireRate": self.design.get("fireRate", 2)}
                if "military" in self.design:
                    turret["active"] = False
                self.add(turret)
                self.turret_at = (p[0], ground, p[2])
        if "military" in self.design:
            p, yaw = self.along(self.at_fraction(self.design["military"]))
            self.add({"type": "military", "name": "BaseApproach", "position": vec(p),
                      "rotation": [0, r1(yaw), 0], "size": [500, 300, 40], "base": "Turret"})

    # --- water, towers and landmarks ----------------------------------------------------------

    def sea(self, name, x0, z0, x1, z1, level=-1.5, margin=350.0):
        """Water over a rectangle: the ground under it is cut away and a sheet of water lies on
        it, reaching a little past the rectangle so that the shore blends in."""
        cx, cz = (x0 + x1) * 0.5, (z0 + z1) * 0.5
        w, l = abs(x1 - x0), abs(z1 - z0)
        self.flats.append({"center": [r1(cx), r1(cz)], "size": [r1(w), r1(l)], "height": -16.0,
                           "margin": r1(margin), "cut": True})
        self.add({"type": "water", "name": name, "position": [r1(cx), level, r1(cz)],
                  "size": [r1(w + margin * 0.8), r1(l + margin * 0.8)]})

    def tower(self, name, x, z, size, color, ground=0.0):
        """A building standing on its own pad; it must keep clear of the route, or stay well
        under it."""
        if not self.fits_tower(x, z, size, ground):
            raise AssertionError((self.design["name"], name, "in the way of the route"))
        self.pad(x, z, ground, (size[0] + 40, size[2] + 40), 80)
        return self.add({"type": "building", "name": name, "position": [r1(x), r1(ground - 2), r1(z)],
                         "rotation": [0, r1(math.degrees(math.atan2(x, z)) % 90), 0],
                         "size": [size[0], size[1] + 2, size[2]], "color": color})

    def fits_tower(self, x, z, size, ground=0.0):
        reach = math.hypot(size[0], size[2]) * 0.5
        low = self.min_altitude_near(x, z, reach + 140)
        return self.clear_of_route(x, z, reach + 110) or size[1] + ground < low - 70

    def towers_along(self, s_from, s_to, every, lateral, heights, palette, seed=1):
        """City blocks on both sides of the route between two distances along the plan."""
        n = 0
        s = s_from
        i = seed
        while s <= s_to:
            for side in (-1, 1):
                i += 1
                lat = lateral[0] + (lateral[1] - lateral[0]) * ((i * 37) % 11) / 10.0
                p, _ = self.along(s, lateral=side * lat)
                h = heights[(i * 7) % len(heights)]
                w = 40 + (i * 13) % 3 * 10
                d = 40 + (i * 17) % 3 * 10
                if not self.fits_tower(p[0], p[2], [w, h, d]) or \
                        (abs(p[0]) < 800 and -1200 < p[2] < 1000):
                    continue  # inside a turn, or by the airport: no room for it
                n += 1
                self.tower(f"Tower{len([o for o in self.objects if o['type'] == 'building']) + 1}",
                           p[0], p[2], [w, h, d], palette[(i * 5) % len(palette)])
            s += every

    # --- the level ----------------------------------------------------------------------------

    def terrain(self):
        design = self.design
        t = dict(design["terrain"])
        columns = design.get("columns", 161)
        half = (columns - 1) * CELL * 0.5
        self.half = half
        flats = [{"center": [0, -100], "size": [1100, 1500], "height": -0.3, "margin": 500},
                 {"center": [0, 900], "size": [600, 500], "height": -0.3, "margin": 400}]
        # The climb-out and every leg: the ground well under them.
        self.cut_line((0.0, 50.0, 1150.0), FIRST_RING)
        for a, b in self.legs:
            if a == SPAWN:
                continue  # the runway and the flat field beyond it
            if a == LEAD_BOOST:
                a = (0.0, 50.0, 1150.0)
            self.cut_line(a, b)
        for p in self.plan.points(100.0):
            self.cut(p[0], p[2], p[1] - CLEARANCE)
        flats += self.flats + self.pads
        terrain = {"type": "terrain", "name": "Terrain", "cellSize": CELL, "columns": columns,
                   "rows": columns}
        terrain.update(t)
        terrain["flatten"] = flats
        self.objects.insert(0, terrain)
        self.objects.insert(1, {"type": "runway", "name": "Runway", "size": [40, 800]})
        self.names.update({"Terrain", "Runway"})
        wall = half - 100.0
        self.add({"type": "spawnpos", "name": "RunwaySpawn", "position": [0, 10, -340],
                  "size": [60, 30, 120], "spawn": [0, -9.95, 0]})
        for name, pos, size in (("BoundaryNorth", [0, 1000, wall], [2 * half, 3000, 40]),
                                ("BoundarySouth", [0, 1000, -wall], [2 * half, 3000, 40]),
                                ("BoundaryEast", [wall, 1000, 0], [40, 3000, 2 * half]),
                                ("BoundaryWest", [-wall, 1000, 0], [40, 3000, 2 * half])):
            self.add({"type": "volume", "name": name, "tag": "boundry", "position": pos,
                      "size": size})

    def check(self):
        """The plan stays inside its world, away from the airport, and its passes keep apart."""
        name = self.design["name"]
        limit = self.half - 500
        for x, y, z in zip(self.plan.xs, self.plan.ys, self.plan.zs):
            assert abs(x) < limit and abs(z) < limit, (name, "leaves the world", x, z)
            assert not (abs(x) < 700 and -1100 < z < 900), (name, "flies over the airport", x, z)
            assert y > 40, (name, "too low", y)
        fx, _, fz = self.finish_pos
        assert abs(fx) < limit and abs(fz) < limit, (name, "finish outside", fx, fz)
        # Two passes of the plan more than 2.5 km apart along it keep 350 m apart (or 150 m of
        # height), so that the rings of one are not taken for the other's.
        pts = list(zip(self.plan.xs[::20], self.plan.ys[::20], self.plan.zs[::20],
                       self.plan.ss[::20]))
        for i, a in enumerate(pts):
            for b in pts[i + 1:]:
                if b[3] - a[3] < 2500:
                    continue
                if math.hypot(a[0] - b[0], a[2] - b[2]) < 350 and abs(a[1] - b[1]) < 150:
                    raise AssertionError((name, "passes too close", a, b))

    def build(self):
        if not self.markers:
            self.route()
        self.features()
        self.terrain()
        self.check()
        return {"format": 1, "name": self.design["name"], "objects": self.objects}


def write_level(path, level):
    """One object a line, so that a level reads and diffs well."""
    lines = ["{", f'  "format": {level["format"]},', f'  "name": {json.dumps(level["name"])},',
             '  "objects": [']
    objs = level["objects"]
    for i, obj in enumerate(objs):
        lines.append("    " + json.dumps(obj) + ("," if i + 1 < len(objs) else ""))
    lines += ["  ]", "}"]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
