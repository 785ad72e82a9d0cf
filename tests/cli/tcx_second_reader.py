#!/usr/bin/env python3
"""Reads rovanta-cli's TCX export of a tour with Python's own XML parser and
compares it with the tour file, read here as well: every trackpoint must be a
record of the file at the record's own time (UTC, from the local start in
Berlin) with its distance, the records left out must stand, and the laps must
add up to the distance and ride time of rovanta-cli's summary.

Usage: tcx_second_reader.py ROVANTA_CLI TOUR.tur
"""
import datetime
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zoneinfo

TCX = "{http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2}"
ZONE = "Europe/Berlin"


def read_tour(path):
    """Start (local date and time) and records (time s, distance in 10 m)."""
    data = open(path, "rb").read()
    lines = []
    pos = 0

    def line():
        nonlocal pos
        end = data.index(b"\n", pos)
        text = data[pos:end]
        pos = end + 1
        return text

    for _ in range(10):
        lines.append(line())
    notices = int(lines[9])
    for _ in range(max(notices, 0) + 44):  # notice lines, then lines N+11 .. N+54
        lines.append(line())
    count = int(lines[-1])
    day, month, year = (int(x) for x in lines[7].decode().split("."))
    hour, minute = (int(x) for x in lines[8].decode().split(":"))
    records = []
    for i in range(count):
        _, secs, dist = struct.unpack_from("<iii", data, pos + 20 * i)
        records.append((secs, dist))
    return datetime.datetime(year, month, day, hour, minute, tzinfo=zoneinfo.ZoneInfo(ZONE)), records


def seconds_of(hms):
    h, m, s = (int(x) for x in hms.split(":"))
    return 3600 * h + 60 * m + s


def main():
    cli, tour = sys.argv[1], sys.argv[2]
    env = dict(os.environ, TZ=ZONE)
    tcx = subprocess.run([cli, "export", "--format", "tcx", tour], env=env, check=True, capture_output=True).stdout
    summary = subprocess.run([cli, "summary", tour], env=env, check=True, capture_output=True, text=True).stdout

    start, records = read_tour(tour)
    by_time = {secs: dist for secs, dist in records}
    root = ET.fromstring(tcx)
    activity = root.find(f"{TCX}Activities/{TCX}Activity")
    assert activity.get("Sport") == "Biking"
    utc_start = start.astimezone(datetime.timezone.utc)
    assert activity.find(f"{TCX}Id").text == utc_start.strftime("%Y-%m-%dT%H:%M:%SZ"), activity.find(f"{TCX}Id").text

    seen = []
    for point in activity.iter(f"{TCX}Trackpoint"):
        when = datetime.datetime.strptime(point.find(f"{TCX}Time").text, "%Y-%m-%dT%H:%M:%SZ")
        secs = int((when.replace(tzinfo=datetime.timezone.utc) - utc_start).total_seconds())
        assert secs in by_time, f"no record at {secs} s"
        metres = float(point.find(f"{TCX}DistanceMeters").text)
        assert metres == 10 * by_time[secs], (secs, metres, by_time[secs])
        assert not seen or secs > seen[-1], f"time goes back at {secs} s"
        seen.append(secs)
    assert len(seen) > 100, len(seen)

    # A record that is not a trackpoint stands: no distance since the record before.
    kept = set(seen)
    left_out = [i for i, (secs, _) in enumerate(records) if secs not in kept]
    assert left_out, "the tour has stops"
    for i in left_out:
        assert i > 0 and records[i][1] == records[i - 1][1], f"record {i} moves but is missing"

    laps = activity.findall(f"{TCX}Lap")
    lap_metres = sum(float(lap.find(f"{TCX}DistanceMeters").text) for lap in laps)
    lap_seconds = sum(float(lap.find(f"{TCX}TotalTimeSeconds").text) for lap in laps)
    km = float(re.search(r"^Strecke:\s+([\d,]+) km", summary, re.M).group(1).replace(",", "."))
    ride = seconds_of(re.search(r"^Fahrzeit \(netto\):\s+([\d:]+) h", summary, re.M).group(1))
    assert abs(lap_metres - 1000 * km) < 5.01, (lap_metres, km)
    assert abs(lap_seconds - ride) < 0.5, (lap_seconds, ride)
    first = float(activity.find(f".//{TCX}Trackpoint/{TCX}DistanceMeters").text)
    assert abs(lap_metres - (10 * by_time[seen[-1]] - first)) < 0.01, (lap_metres, first)
    print(f"{len(seen)} trackpoints, {len(left_out)} standing records left out, {len(laps)} laps, "
          f"{lap_metres:.0f} m, {lap_seconds:.0f} s: as the tour file and the summary say")


if __name__ == "__main__":
    main()
