INSERT INTO moz_bookmarks (id, type, parent, position, title, dateAdded, lastModified, guid) VALUES
  (1, 2, 0, 0, '', 1600000000000000, 1600000000000000, 'root________'),
  (2, 2, 1, 0, 'menu', 1600000000000000, 1600000000000000, 'menu________'),
  (3, 2, 1, 1, 'toolbar', 1600000000000000, 1600000000000000, 'toolbar_____'),
  (4, 2, 1, 2, 'tags', 1600000000000000, 1600000000000000, 'tags________'),
  (5, 2, 1, 3, 'unfiled', 1600000000000000, 1600000000000000, 'unfiled_____'),
  (6, 2, 1, 4, 'mobile', 1600000000000000, 1600000000000000, 'mobile______');
INSERT INTO moz_places (id, url, title, guid) VALUES
  (10, 'https://www.sqlite.org/wal.html?a=1&b=2', 'page title', 'p10'),
  (11, 'javascript:alert(1)', NULL, 'p11'),
  (12, 'https://developer.mozilla.org/ar/', 'MDN', 'p12'),
  (13, 'place:sort=8&maxResults=10', NULL, 'p13');
INSERT INTO moz_bookmarks (id, type, fk, parent, position, title, dateAdded, lastModified, guid) VALUES
  (20, 2, NULL, 3, 0, 'مراجع & <docs>', 1610000000000000, 1620000000000000, 'f20'),
  (21, 1, 10, 20, 1, 'Write-ahead log "WAL"', 1650000000123456, 1660000000000000, 'b21'),
  (22, 1, 11, 20, 0, 'A bookmarklet', 1650000000000000, 1650000000000000, 'b22'),
  (23, 3, NULL, 20, 2, NULL, 1650000000000000, 1650000000000000, 's23'),
  (24, 1, 12, 5, 0, '', 1640000000000000, 0, 'b24'),
  (25, 2, NULL, 4, 0, 'a-tag', 1650000000000000, 1650000000000000, 't25'),
  (26, 1, 12, 25, 0, NULL, 1650000000000000, 1650000000000000, 't26'),
  (27, 1, 13, 2, 0, 'Most visited', 1650000000000000, 1650000000000000, 'b27');
INSERT INTO moz_anno_attributes (id, name) VALUES (1, 'bookmarkProperties/description'), (2, 'other/anno');
INSERT INTO moz_items_annos (item_id, anno_attribute_id, content) VALUES
  (21, 1, '  How SQLite keeps readers and a writer apart.  '), (24, 2, 'not a description');
