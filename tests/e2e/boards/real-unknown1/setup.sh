bash "$(dirname "$0")/../../make_area_from_list.sh" "$REALDATA/files_bbs_dialects/files_bbs-unknown1.bbs" AREA
