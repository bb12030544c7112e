-- @params: @siparis_no INTEGER
-- The lines of one order for the order-detail window. tutar is the gross amount; the amount after
-- the line's discounts and the order's three general discounts is iskonto_yapilmis_tutar, and
-- kdv_tutar its VAT: summed, they are the order's totals as the window recomputes them.
SELECT d.inckeyno, d.SIRA, d.stok_kodu, ifnull(k.STOK_ADI, '') AS stok_adi, ifnull(d.sp_not, '') AS sp_not,
       ifnull(k.MARKA, '') AS marka, ifnull(k.URETICI_KODU, '') AS URETICI_KODU, ifnull(k.RAF_KODU, '') AS RAF_KODU,
       d.brutfiyat, d.miktar, s.genel_isk1o AS genel_isk1, s.genel_isk2o AS genel_isk2, s.genel_isk3o AS genel_isk3,
       d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6, d.netfiyat, d.miktar * d.netfiyat AS nettoplam,
       ifnull(b.BAKIYE0, 0) AS stok_bakiye, ifnull(k.BR1_PAYDA, 1) AS br1_payda, d.kdv_orani AS KDV_ORANI,
       d.DEPO_KODU, d.miktar * d.brutfiyat AS tutar,
       d.miktar * d.brutfiyat * (1.0 - s.genel_isk1o / 100.0) * (1.0 - s.genel_isk2o / 100.0) * (1.0 - s.genel_isk3o / 100.0)
         * (1.0 - d.isk1 / 100.0) * (1.0 - d.isk2 / 100.0) * (1.0 - d.isk3 / 100.0) * (1.0 - d.isk4 / 100.0)
         * (1.0 - d.isk5 / 100.0) * (1.0 - d.isk6 / 100.0) AS iskonto_yapilmis_tutar,
       d.miktar * d.brutfiyat * (1.0 - s.genel_isk1o / 100.0) * (1.0 - s.genel_isk2o / 100.0) * (1.0 - s.genel_isk3o / 100.0)
         * (1.0 - d.isk1 / 100.0) * (1.0 - d.isk2 / 100.0) * (1.0 - d.isk3 / 100.0) * (1.0 - d.isk4 / 100.0)
         * (1.0 - d.isk5 / 100.0) * (1.0 - d.isk6 / 100.0) * (d.kdv_orani / 100.0) AS kdv_tutar
FROM tb_siparisdetay d
JOIN tb_siparis s ON s.siparis_no = d.siparis_no
LEFT JOIN TB_STOKSABIT k ON k.STOK_KODU = d.stok_kodu
LEFT JOIN TB_STOKBAKIYE b ON b.STOK_ID = k.STOK_ID
WHERE d.siparis_no = @siparis_no
ORDER BY d.SIRA, d.inckeyno;
